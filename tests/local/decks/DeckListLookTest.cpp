// The deck list as a person sees it, at 1920x1080 and 1280x720: three decks, the second premium
// and the third not loaded. The frames are saved next to the test (deck-list-*.png) for a person
// to look at; the test checks the colours that make the screen readable.

#include <gtest/gtest.h>

#include <cmath>

#include "local/decks/DeckListFixture.h"
#include "ui/Palette.h"

namespace DeckTesting {
namespace {

namespace Palette = Tavo::Ludara::Palette;

struct LookCase {
    int width;
    int height;
    const char* file;
};
void PrintTo(const LookCase& look, std::ostream* out) { *out << look.width << "x" << look.height; }

class DeckListLookTest : public DeckListTest, public testing::WithParamInterface<LookCase> {
public:
    static bool Near(SDL_Color pixel, Engine::Color colour) {
        auto close = [](Uint8 got, float want) { return std::abs(got - want * 255) <= 8; };
        return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
    }
};

TEST_P(DeckListLookTest, ThreeDecksOnePremiumOneNotLoaded) {
    target->Resize(GetParam().width, GetParam().height);
    const Deck anos = MakeDeck(1, "Anos 80", 120);
    const Deck vip = MakeDeck(2, "Grandes Personalidades", 85);
    host.WriteDeck(anos);
    host.WriteDeck(vip);
    host.WriteCatalogue({EntryOf(anos), EntryOf(vip, true), DeckInfo{3, "Lugares do Mundo", 64, false}});
    OpenAndFinish();
    PushMouse(SDL_MOUSEMOTION, {0, -520});  // no hover tint on a card
    Frame(5);
    ASSERT_TRUE(target->SavePng(GetParam().file));

    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_TRUE(Near(PixelAt({-900, 500}), Palette::kNavy));
    EXPECT_TRUE(Near(PixelAt(CentreOf(Cards()[0]->btJogar->view()) + Engine::Vec2{-120, 30}), ItemDeck::kJogarColor));
    EXPECT_TRUE(Near(PixelAt(CentreOf(Cards()[2]->btJogar->view()) + Engine::Vec2{-120, 30}), ItemDeck::kLogarColor));
    // The premium card's gold frame, left of its middle.
    const Engine::Vec2 vipCentre = CentreOf(Cards()[1]->view());
    const SDL_Color frame = PixelAt(vipCentre + Engine::Vec2{-207, 0});
    EXPECT_GT(frame.r, 200);
    EXPECT_GT(frame.g, 150);
    EXPECT_LT(frame.b, 80);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeckListLookTest,
                         testing::Values(LookCase{1920, 1080, "deck-list-1920.png"}, LookCase{1280, 720, "deck-list-1280.png"}));

} // namespace
} // namespace DeckTesting
