// The top of the match screen as a player sees it at 1920x1080: header, player strip and
// subheader in the middle of a round, drawn headless and written to a PNG for a person to look
// at; the pixel checks below hold the parts that must show.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Tweens.h"
#include "match/header/GameHeader.h"
#include "match/header/GameHeaderTemplate.h"
#include "match/header/Subheader.h"
#include "match/header/SubheaderTemplate.h"
#include "match/players/PlayerSnippet.h"
#include "match/players/PlayerStrip.h"
#include "match/players/PlayerStripTemplate.h"
#include "match/players/TestMatch.h"
#include "match/records/CategoryType.h"
#include "ui/Palette.h"

namespace {

using Engine::Color;
using Tavo::Ludara::PlayerSnippet;

bool Close(SDL_Color pixel, Color expected, int tolerance = 6) {
    auto near = [tolerance](Uint8 a, float b) { return std::abs(static_cast<int>(a) - static_cast<int>(b * 255 + 0.5f)) <= tolerance; };
    return near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b);
}

class MatchTopLookTest : public MatchTesting::MatchTest {};

TEST_F(MatchTopLookTest, MidRoundAtFullHd) {
    ASSERT_TRUE(target->Resize(1920, 1080));
    SetUpMatch({{10, "ANA", 0}, {20, "BETO", 2}, {30, "CAIO", 3}, {40, "DUDA", 5}}, 3, 10);
    state->NextTurn(20);
    PlayerOf(10).points = 1;
    PlayerOf(30).points = 2;
    PlayerOf(40).isDisconnected = true;

    Box("Backdrop", {0, 0}, {1920, 1080}, nullptr, Color::FromBytes(0, 36, 58));
    Box("HintsArea", {0, -250}, {1500, 420}, nullptr, Color::FromBytes(9, 70, 106));
    auto& templates = runtime.templates();
    Tavo::Ludara::PlayerStripTemplate::Register(templates);
    Tavo::Ludara::SubheaderTemplate::Register(templates);
    Tavo::Ludara::GameHeaderTemplate::Register(templates);
    auto* strip = templates.Create(Tavo::Ludara::PlayerStrip::kTemplateName)->GetComponent<Tavo::Ludara::PlayerStrip>();
    strip->openProfile = [](int) {};
    auto* subheader = templates.Create(Tavo::Ludara::Subheader::kTemplateName)->GetComponent<Tavo::Ludara::Subheader>();
    templates.Create(Tavo::Ludara::GameHeader::kTemplateName);
    Frame();

    // What the controllers do at a round start: the banner, the strip and the screen sliding in.
    subheader->UpdateSubheader(Tavo::Ludara::CategoryType::Person, true, false);
    strip->StripAnim(20);
    Engine::Tweens::AnchorPosY(strip->view(), -183, 0.4f).SetEase(Engine::Ease::InOutQuad);
    StopDrawing();  // the way there is read by the subheader's and the strip's own tests
    Wait(1.5);
    ResumeDrawing();
    Frame();  // the banner large in the middle, the dimming circle behind it
    ASSERT_TRUE(target->SavePng(std::string(LUDARA_BINARY_DIR) + "/match_top_banner.png"));
    EXPECT_TRUE(Close(PixelAt(CentreOf(*subheader->panelCategory.Get()) + Engine::Vec2{0, 70}), Tavo::Ludara::Palette::kNavy))
        << "the grown banner's face";
    StopDrawing();
    Wait(3.5);
    strip->UpdateDisconnectedPlayerReconnect();
    strip->UpdatePointsDisconnect();
    strip->UpdateSnippetStatus();
    subheader->SetSubHeaderCategoryChoose("CAIO");
    Wait(1.2);
    ResumeDrawing();
    Frame();

    const std::string path = std::string(LUDARA_BINARY_DIR) + "/match_top.png";
    ASSERT_TRUE(target->SavePng(path)) << path;

    // The disconnected player's card background, left of its name.
    Engine::View& dropped = *strip->playerSnippets.at(3)->bg.Get();
    EXPECT_TRUE(Close(PixelAt(CentreOf(dropped) + Engine::Vec2{100, -48}), PlayerSnippet::kDisconnectedCardColor));
    // The current player's status bubble under its card, in the colour of another player's turn.
    Engine::View& bubble = *strip->playerSnippets.at(1)->statusImage.Get();
    EXPECT_TRUE(Close(PixelAt(CentreOf(bubble) + Engine::Vec2{-90, 0}), PlayerSnippet::kOtherStatusColor));
}

} // namespace
