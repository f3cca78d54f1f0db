// The mode choice and the players panel on a 1920×1080 frame. The frames are saved next to the
// test (choose-mode.png, players.png) for a person to look at; the test checks the colours that
// make the screens readable.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "local/choose/ChooseModeFixture.h"
#include "match/controller/MatchColors.h"
#include "match/records/Player.h"
#include "ui/Palette.h"

namespace ChooseTesting {
namespace {

namespace Palette = Tavo::Ludara::Palette;

class ChooseModeLookTest : public ChooseModeTest {
public:
    void Save(const std::string& name) {
        Frame();  // the canvas follows a resized target first
        PushMouse(SDL_MOUSEMOTION, {0, -530});  // no hover tint on a button
        Frame(3);
        EXPECT_TRUE(target->SavePng(std::string(LUDARA_BINARY_DIR) + "/" + name)) << name;
    }
    bool Near(Engine::Vec2 point, Engine::Color colour) const {
        const SDL_Color pixel = PixelAt(point);
        auto close = [](Uint8 got, float want) { return std::abs(got - want * 255) <= 6; };
        return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
    }
};

// The same layout on the big and on the small screen of the same shape.
TEST_F(ChooseModeLookTest, TheModeChoice) {
    ChooseMode& mode = OpenScene();
    for (const auto& [width, file] : {std::pair{1280, "choose-mode-720.png"}, std::pair{1920, "choose-mode.png"}}) {
        SCOPED_TRACE(file);
        target->Resize(width, width * 9 / 16);
        Save(file);
        EXPECT_TRUE(Near({-900, -500}, Palette::kNavy));
        EXPECT_TRUE(Near(CentreOf(*mode.btLocal.Get()) + Engine::Vec2{320, 0}, Palette::kOrange));
        EXPECT_TRUE(Near(CentreOf(*mode.btOnline.Get()) + Engine::Vec2{320, 0}, Palette::kWhite));
    }
}

TEST_F(ChooseModeLookTest, TheDeckListWithItsWayBack) {
    ChooseMode& mode = OpenScene();
    TapNamed("btLocal");
    Save("choose-decks.png");
    Engine::View& back = Named("OnClickBack", &mode.screenMyDecks->view());
    EXPECT_TRUE(Near(CentreOf(back) + Engine::Vec2{100, 0}, Palette::kPanel));
    EXPECT_TRUE(Near({0, -520}, Palette::kNavy)) << "the deck list covers the modes";
}

TEST_F(ChooseModeLookTest, ThePlayersPanelWithThreeSeats) {
    ChooseMode& mode = OpenScene();
    ReachPlayersPanel(MakeDeck(3));
    TapNamed("btPlus");
    const char* names[] = {"Ana", "Bruno", "Caio"};
    const int colours[] = {3, 0, 2};
    // Each seat taps its figure once, from a chosen colour on.
    SelectPlayer::selectedColorIndex.clear();
    for (SelectPlayer* entry : Entries()) entry->colorIndex = SelectPlayer::kNoColor;
    for (int k = 0; k < 3; ++k) {
        SelectPlayer& entry = *Entries()[static_cast<std::size_t>(k)];
        SelectPlayer::contador = colours[k] - 1;
        TapNamed("avatarBorder", &entry.view());
        entry.inputName->SetText(names[k]);
    }
    Save("players.png");
    for (int k = 0; k < 3; ++k) {
        SelectPlayer& entry = *Entries()[static_cast<std::size_t>(k)];
        ASSERT_EQ(entry.colorIndex, colours[k]);
        const Engine::Color shown = Tavo::Ludara::ToEngine(Tavo::Ludara::Player::Colors.at(static_cast<std::size_t>(colours[k])));
        EXPECT_TRUE(Near(CentreOf(entry.avatarBorder->view()) + Engine::Vec2{0, 42}, shown)) << "the ring of seat " << k;
        EXPECT_TRUE(Near(CentreOf(entry.view()) + Engine::Vec2{0, 48}, Palette::kRow));
    }
    EXPECT_TRUE(Near(CentreOf(*mode.btStart.Get()) + Engine::Vec2{-150, 0}, Palette::kOrange));
}

} // namespace
} // namespace ChooseTesting
