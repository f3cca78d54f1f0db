// The end-of-match screen of a three-player same-device match on a 1920x1080 frame, saved next to
// the test (scoreboard.png) for a person to look at; the test checks the colours that make it
// readable: navy backdrop, orange winner frame, the winner's figure in his colour, the row cards.
#include <gtest/gtest.h>

#include <cmath>

#include "match/controller/MatchColors.h"
#include "match/endgame/EndGameFixture.h"
#include "ui/Palette.h"

namespace EndGameTesting {
namespace {

namespace Palette = Tavo::Ludara::Palette;

bool Near(SDL_Color pixel, Engine::Color colour) {
    auto close = [](Uint8 got, float want) { return std::abs(got - want * 255) <= 8; };
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

class ScoreboardLookTest : public EndGameTest {
public:
    // Texts whose box is too low for their font lose their only line at some pixel scales.
    void ExpectEveryTextShown(const Engine::View& view) {
        if (!view.activeInHierarchy()) return;
        if (const auto* text = view.GetComponent<Engine::Text>(); text != nullptr && !text->text.empty()) {
            EXPECT_FALSE(text->Layout()->lines.empty()) << view.name << ": " << text->text;
        }
        for (std::size_t i = 0; i < view.ChildCount(); ++i) ExpectEveryTextShown(view.GetChild(i));
    }
};

TEST_F(ScoreboardLookTest, ThreePlayersOnOneDeviceAtFullHd) {
    target->Resize(1920, 1080);
    Seat({{0, "ANA", 0}, {1, "BETO", 2}, {2, "CAIO", 5}}, 2);
    SetValues({1, 3, 2}, false);
    EndMatch(1);
    ASSERT_TRUE(target->SavePng("scoreboard.png"));
    ExpectEveryTextShown(*canvas);

    EXPECT_TRUE(Near(PixelAt({-940, 520}), Palette::kNavy));
    const Engine::View& frame = *placar->vencedorTransform.Get();
    EXPECT_TRUE(Near(PixelAt(CentreOf(frame) + Engine::Vec2{0, frame.RectSize().y / 2 - 3}), Palette::kOrange));
    const Engine::Vec2 figure = CentreOf(*placar->vencedorBonecoDefault.Get());
    EXPECT_TRUE(Near(PixelAt(figure + Engine::Vec2{0, 10}), Tavo::Ludara::ToEngine(PlayerOf(1).color)));
    ASSERT_EQ(Rows().size(), 2u);
    for (EndGameItem* row : Rows()) {
        EXPECT_TRUE(Near(PixelAt(CentreOf(row->view()) + Engine::Vec2{-60, 0}), Palette::kPanel)) << row->nome->text;
    }
    // Title and buttons are on screen, inside the frame.
    for (const Engine::View* view : {placar->fimDeJogoTitle.Get(), &placar->btInicio->view(), &placar->btNovoJogo->view()}) {
        const Engine::Vec2 centre = CentreOf(*view);
        EXPECT_LT(std::abs(centre.y) + view->RectSize().y / 2, 540) << view->name;
    }
    EXPECT_TRUE(Near(PixelAt(CentreOf(placar->btNovoJogo->view()) + Engine::Vec2{150, 0}), Palette::kOrange));
}

// Online on the smaller window: ranks, the local player's highlighted card without stars, a
// rating given to the winner. Saved as scoreboard-online.png.
TEST_F(ScoreboardLookTest, FourPlayersOnlineAt720p) {
    Seat({{11, "ANA", 0}, {22, "BETO", 2}, {33, "CAIO", 4}, {44, "DANI", 5}}, 22);
    SetValues({50, 30, 30, 0}, true);
    for (std::size_t i = 0; i < state->players.size(); ++i) state->players[i]->patent = static_cast<int>(2 * i + 1);
    GoOnline(22);
    EndMatch(1);
    Tap(WinnerStars().starButtons.at(3)->view());
    PushMouse(SDL_MOUSEMOTION, {0, 0});  // no hover tint on the stars
    Frame(2);
    ASSERT_TRUE(target->SavePng("scoreboard-online.png"));
    ExpectEveryTextShown(*canvas);

    const EndGameItem& local = RowOf(22);
    EXPECT_TRUE(Near(PixelAt(CentreOf(local.view()) + Engine::Vec2{-60, 0}), EndGameItem::kItsMeColor));
    EXPECT_TRUE(Near(PixelAt(CentreOf(WinnerStars().starButtons.at(3)->view())), StarsController::kOnColor));
    EXPECT_TRUE(Near(PixelAt(CentreOf(WinnerStars().starButtons.at(4)->view())), StarsController::kOffColor));
    EXPECT_TRUE(Near(PixelAt(CentreOf(StarsOf(RowOf(33).view()).starButtons.at(0)->view())), StarsController::kOffColor));
}

} // namespace
} // namespace EndGameTesting
