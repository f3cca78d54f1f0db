// The player strip on the headless presentation layer, driven the way the match controllers
// drive it: turn changes, typing notices, points and players dropping out and coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "match/controller/MatchColors.h"
#include "match/players/MatchIcons.h"
#include "match/players/PlayerSnippet.h"
#include "match/players/PlayerStrip.h"
#include "match/players/PlayerStripTemplate.h"
#include "match/players/TestMatch.h"
#include "ui/RingOutline.h"

namespace {

using Engine::Color;
using MatchTesting::Near;
using Tavo::Ludara::PlayerSnippet;
using Tavo::Ludara::PlayerStrip;

constexpr int kLocal = 10;
constexpr int kOther = 20;
constexpr int kThird = 30;

class PlayerStripTest : public MatchTesting::MatchTest {
public:
    void Seat(std::uint8_t maxPoints, int current) {
        SetUpMatch({{kLocal, "ANA", 0}, {kOther, "BETO", 2}, {kThird, "CAIO", 5}}, maxPoints, kLocal);
        state->NextTurn(current);
        Tavo::Ludara::PlayerStripTemplate::Register(runtime.templates());
        Engine::View* root = runtime.templates().Create(PlayerStrip::kTemplateName);
        ASSERT_NE(root, nullptr);
        strip = root->GetComponent<PlayerStrip>();
    }
    // A match to 3 points on one device with these seats, the local player first, its strip filled.
    void SeatAndFill(const std::vector<MatchTesting::Seat>& seats) {
        SetUpMatch(seats, 3, kLocal);
        state->NextTurn(kLocal);
        Tavo::Ludara::PlayerStripTemplate::Register(runtime.templates());
        strip = runtime.templates().Create(PlayerStrip::kTemplateName)->GetComponent<PlayerStrip>();
        Fill();
    }
    // The first turn change, then long enough for every card to arrive and settle.
    void Fill() {
        strip->StripAnim(state->currentPlayer->idTavo);
        Wait(1);
    }
    PlayerSnippet& Card(int id) {
        for (const auto& card : strip->playerSnippets) {
            if (card && card->playerId == id) return *card.Get();
        }
        throw std::runtime_error("no card for player " + std::to_string(id));
    }
    Color Bubble(int id, std::size_t index) { return Card(id).pointIndicator.at(index)->view().color; }
    std::string Status(int id) { return Card(id).statusText->text; }

    PlayerStrip* strip = nullptr;
};

TEST_F(PlayerStripTest, StartsAboveTheScreenAndFillsOnTheFirstTurnOneCardEvery80Milliseconds) {
    Seat(3, kLocal);
    Frame();
    EXPECT_EQ(strip->view().LocalPosition().y, 589);
    EXPECT_TRUE(strip->playerSnippets.empty());

    strip->StripAnim(kLocal);
    EXPECT_TRUE(strip->isInitialized);
    EXPECT_EQ(strip->playerSnippets.size(), 1u);
    Frame(4);  // 0.067 s
    EXPECT_EQ(strip->playerSnippets.size(), 1u);
    Frame(1);  // 0.083 s
    EXPECT_EQ(strip->playerSnippets.size(), 2u);
    Wait(0.1);
    ASSERT_EQ(strip->playerSnippets.size(), 3u);

    const std::vector<std::string> names{"ANA", "BETO", "CAIO"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const PlayerSnippet& card = *strip->playerSnippets[i].Get();
        EXPECT_EQ(card.nome->text, names[i]);
        EXPECT_EQ(&card.view().parent()->GetChild(i), &card.view()) << "cards sit in turn order";
        EXPECT_TRUE(Near(card.color->color, Tavo::Ludara::ToEngine(PlayerOf(card.playerId).color)));
    }
}

TEST_F(PlayerStripTest, EachCardHasOneEmptyBubbleAPointNeededToWin) {
    for (std::uint8_t maxPoints : {1, 3, 5}) {
        SCOPED_TRACE(static_cast<int>(maxPoints));
        Seat(maxPoints, kLocal);
        Fill();
        PlayerSnippet& card = Card(kOther);
        ASSERT_EQ(card.pointIndicator.size(), maxPoints);
        for (const auto& bubble : card.pointIndicator) {
            EXPECT_EQ(bubble->view().name, "PointBubble");
            EXPECT_EQ(bubble->view().sizeDelta, (Engine::Vec2{15, 15}));
            EXPECT_EQ(bubble->view().color, card.emptyPointColor);
            EXPECT_EQ(bubble->sprite, Tavo::Ludara::MatchIcons::Get("point_bubble"));
        }
        Engine::Destroy(strip->view());
        Frame();
    }
}

TEST_F(PlayerStripTest, TheCurrentPlayersCardStepsForwardWithItsStatusBubble) {
    struct Case {
        int current;
        int card;
        float bgY, bubbleY, bubbleAlpha;
        const char* text;
        Color bubbleColor;
    };
    const std::vector<Case> cases{
        {kLocal, kLocal, -8, -45, 1, "SUA VEZ!", PlayerSnippet::kLocalStatusColor},
        {kOther, kOther, -8, -45, 1, "Pensando...", PlayerSnippet::kOtherStatusColor},
        {kOther, kLocal, 0, 0, 0, nullptr, {}},
        {kOther, kThird, 0, 0, 0, nullptr, {}},
    };
    Seat(3, kLocal);
    Fill();
    for (const Case& c : cases) {
        SCOPED_TRACE("current " + std::to_string(c.current) + ", card " + std::to_string(c.card));
        state->NextTurn(c.current);
        strip->StripAnim(c.current);
        Wait(0.7);
        PlayerSnippet& card = Card(c.card);
        EXPECT_NEAR(card.bg->anchoredPosition.y, c.bgY, kTolerance);
        EXPECT_NEAR(card.statusImage->anchoredPosition.y, c.bubbleY, kTolerance);
        EXPECT_NEAR(card.statusImage->alphaGroup->alpha, c.bubbleAlpha, kTolerance);
        if (c.text != nullptr) {
            EXPECT_EQ(card.statusText->text, c.text);
            EXPECT_EQ(card.statusImage->color, c.bubbleColor);
        }
    }
}

TEST_F(PlayerStripTest, ATurnThatComesBackQuicklyKeepsItsStatusBubble) {
    Seat(3, kLocal);
    Fill();
    state->NextTurn(kOther);
    strip->StripAnim(kOther);
    Wait(0.2);
    state->NextTurn(kLocal);
    strip->StripAnim(kLocal);
    Wait(1);
    EXPECT_NEAR(Card(kLocal).statusImage->alphaGroup->alpha, 1, kTolerance);
    EXPECT_NEAR(Card(kLocal).statusImage->anchoredPosition.y, -45, kTolerance);
    EXPECT_NEAR(Card(kOther).statusImage->alphaGroup->alpha, 0, kTolerance);
}

TEST_F(PlayerStripTest, ATurnChangeDuringADropOutStillGreysTheCardFully) {
    Seat(3, kLocal);
    Fill();
    PlayerOf(kOther).isDisconnected = true;
    strip->UpdateDisconnectedPlayer(kOther);
    Wait(0.2);
    state->NextTurn(kOther);
    strip->StripAnim(kOther);
    Wait(0.5);
    EXPECT_TRUE(Near(Card(kOther).bg->color, PlayerSnippet::kDisconnectedCardColor));
}

TEST_F(PlayerStripTest, TypingShowsUntilOneSecondAfterTheLastNotice) {
    struct Case {
        std::vector<double> notices;  // seconds after the first notice
        double lastTyping;            // still "Digitando..." here
        double thinking;              // back to "Pensando..." here
    };
    const std::vector<Case> cases{{{0}, 0.95, 1.05}, {{0, 0.5}, 1.45, 1.55}, {{0, 0.3, 0.9}, 1.85, 1.95}};
    Seat(3, kOther);
    Fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notices.size());
        double now = 0;
        for (double notice : c.notices) {
            Wait(notice - now);
            now = notice;
            strip->UpdateSnippetStatus();
            EXPECT_EQ(Status(kOther), "Digitando...");
        }
        Wait(c.lastTyping - now);
        EXPECT_EQ(Status(kOther), "Digitando...");
        EXPECT_TRUE(Card(kOther).IsStatusResetPending());
        Wait(c.thinking - c.lastTyping);
        EXPECT_EQ(Status(kOther), "Pensando...");
        EXPECT_FALSE(Card(kOther).IsStatusResetPending());
        Wait(1);
    }
}

TEST_F(PlayerStripTest, ATypingNoticeOnTheLocalPlayersTurnLeavesItsCardAlone) {
    Seat(3, kLocal);
    Fill();
    strip->UpdateSnippetStatus();
    EXPECT_EQ(Status(kLocal), "SUA VEZ!");
    EXPECT_FALSE(Card(kLocal).IsStatusResetPending());
    Wait(1.5);
    EXPECT_EQ(Status(kLocal), "SUA VEZ!");
}

TEST_F(PlayerStripTest, ANewPointBlinksSixHalfSecondLoopsThenEveryBubbleIsRecoloured) {
    Seat(3, kLocal);
    Fill();
    const PlayerSnippet& card = Card(kOther);
    const Color point = card.pointColor;
    const Color empty = card.emptyPointColor;
    PlayerOf(kOther).points = 2;
    strip->UpdatePoints(kOther);
    EXPECT_EQ(Bubble(kOther, 0), point);
    EXPECT_EQ(Bubble(kOther, 1), empty) << "the newest point starts from empty";
    EXPECT_EQ(Bubble(kOther, 2), empty);
    EXPECT_EQ(Bubble(kLocal, 0), empty) << "other cards keep their bubbles";

    struct Sample {
        double at;
        Color expected;
    };
    const std::vector<Sample> samples{{0.5, point}, {1.0, empty}, {1.5, point}, {2.0, empty}, {2.5, point}};
    double now = 0;
    for (const Sample& sample : samples) {
        Wait(sample.at - now);
        now = sample.at;
        EXPECT_TRUE(Near(Bubble(kOther, 1), sample.expected, 0.02f)) << "at " << sample.at << " s";
        EXPECT_TRUE(Engine::Tweens::IsTweening(Card(kOther).pointIndicator[1]->view())) << "at " << sample.at << " s";
    }
    Wait(0.55);  // the sixth loop ends on the empty colour, then all bubbles are recoloured
    EXPECT_FALSE(Engine::Tweens::IsTweening(Card(kOther).pointIndicator[1]->view()));
    EXPECT_EQ(Bubble(kOther, 0), point);
    EXPECT_EQ(Bubble(kOther, 1), point);
    EXPECT_EQ(Bubble(kOther, 2), empty);
}

TEST_F(PlayerStripTest, AfterAReconnectEveryCardShowsItsPointsWithoutBlinking) {
    Seat(3, kLocal);
    Fill();
    PlayerOf(kLocal).points = 1;
    PlayerOf(kThird).points = 3;
    strip->UpdatePointsDisconnect();
    Frame();
    const std::vector<std::pair<int, int>> filled{{kLocal, 1}, {kOther, 0}, {kThird, 3}};
    for (auto [id, points] : filled) {
        const PlayerSnippet& card = Card(id);
        for (std::size_t i = 0; i < card.pointIndicator.size(); ++i) {
            EXPECT_EQ(Bubble(id, i), static_cast<int>(i) < points ? card.pointColor : card.emptyPointColor) << id << "/" << i;
            EXPECT_FALSE(Engine::Tweens::IsTweening(card.pointIndicator[i]->view()));
        }
    }
}

TEST_F(PlayerStripTest, ADroppedPlayersCardGreysOutWithTheMarkAndComesBackOnReturn) {
    struct Case {
        bool disconnected;
        Color name;
        float mark;
        Color bg;
    };
    const std::vector<Case> cases{
        {true, Color::FromBytes(133, 133, 133), 1, Color::FromBytes(77, 45, 45)},
        {false, Color::White(), 0, Color::FromBytes(0, 52, 82)},
    };
    Seat(3, kLocal);
    Fill();
    EXPECT_EQ(Card(kOther).disconnectImage->localScale.x, 0) << "the mark starts hidden";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disconnected);
        PlayerOf(kOther).isDisconnected = c.disconnected;
        strip->UpdateDisconnectedPlayer(kOther);
        Wait(0.25);
        const float halfway = Card(kOther).disconnectImage->localScale.x;
        EXPECT_GT(halfway, 0.05f);
        EXPECT_LT(halfway, 0.95f);
        Wait(0.3);
        PlayerSnippet& card = Card(kOther);
        EXPECT_TRUE(Near(card.nome->view().color, c.name));
        EXPECT_NEAR(card.disconnectImage->localScale.x, c.mark, kTolerance);
        EXPECT_NEAR(card.disconnectImage->localScale.y, c.mark, kTolerance);
        EXPECT_TRUE(Near(card.bg->color, c.bg));
        EXPECT_NEAR(Card(kThird).disconnectImage->localScale.x, 0, kTolerance) << "only that player's card";
        EXPECT_TRUE(Near(Card(kThird).bg->color, PlayerSnippet::kConnectedCardColor));
    }
}

TEST_F(PlayerStripTest, AfterAReconnectEveryCardShowsItsOwnPlayersConnection) {
    Seat(3, kLocal);
    Fill();
    PlayerOf(kThird).isDisconnected = true;
    strip->UpdateDisconnectedPlayerReconnect();
    Wait(0.6);
    EXPECT_NEAR(Card(kThird).disconnectImage->localScale.x, 1, kTolerance);
    EXPECT_NEAR(Card(kOther).disconnectImage->localScale.x, 0, kTolerance);
    EXPECT_NEAR(Card(kLocal).disconnectImage->localScale.x, 0, kTolerance);
}

TEST_F(PlayerStripTest, WithoutAnAvatarTheDefaultFigureWearsThePlayersColour) {
    Seat(3, kLocal);
    PlayerOf(kOther).avatar = Tavo::Ludara::MatchIcons::Get("category_person");
    Fill();
    const PlayerSnippet& plain = Card(kLocal);
    EXPECT_TRUE(plain.bonecoDefault->activeSelf());
    EXPECT_FALSE(plain.avatar->view().activeSelf());
    EXPECT_TRUE(Near(plain.bonecoDefault->color, Tavo::Ludara::ToEngine(PlayerOf(kLocal).color)));
    PlayerOf(kLocal).avatar = Tavo::Ludara::MatchIcons::Get("category_place");
    Wait(0.5);
    EXPECT_TRUE(plain.bonecoDefault->activeSelf()) << "a picture that arrives later leaves the card as it was";

    const PlayerSnippet& pictured = Card(kOther);
    EXPECT_FALSE(pictured.bonecoDefault->activeSelf());
    EXPECT_TRUE(pictured.avatar->view().activeSelf());
    EXPECT_EQ(pictured.avatar->sprite, PlayerOf(kOther).avatar);
}

TEST_F(PlayerStripTest, OnlineCardsShowTheRankAndOpenTheProfileWhenTapped) {
    struct Case {
        bool online;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.online);
        Seat(3, kLocal);
        std::vector<int> opened;
        if (c.online) strip->openProfile = [&opened](int id) { opened.push_back(id); };
        PlayerOf(kOther).patent = 4;
        Fill();
        const PlayerSnippet& card = Card(kOther);
        EXPECT_EQ(card.patentImage->view().activeSelf(), c.online);
        if (c.online) {
            EXPECT_EQ(card.patentImage->sprite, card.patents.at(3));
        }
        Tap(card.view());
        EXPECT_EQ(opened, c.online ? std::vector<int>{kOther} : std::vector<int>{});
        Engine::Destroy(strip->view());
        Frame();
    }
}

} // namespace

namespace {

// On one device a card has no rank picture: its name takes that room and steps down in size, so
// a name of 16 characters shows whole; online it keeps to the room beside the rank.
TEST_F(PlayerStripTest, SixteenCharacterNamesShowWholeOnOneDevice) {
    SeatAndFill({{kLocal, "Ana", 0}, {kOther, "Maria Eduarda Sa", 2}, {kThird, "MARIA EDUARDA SA", 5}});
    EXPECT_EQ(Card(kLocal).nome->fontSize, PlayerSnippet::kNameFontSizes[0]);
    for (int id : {kOther, kThird}) {
        const Engine::Text& name = *Card(id).nome.Get();
        SCOPED_TRACE(name.text);
        EXPECT_LT(name.fontSize, PlayerSnippet::kNameFontSizes[0]);
        EXPECT_LE(name.PreferredSize().x, name.view().RectSize().x);
        EXPECT_FALSE(Card(id).patentImage->view().activeSelf());
    }
}

// Of the match table only the dark grey nearly vanishes on the navy card; its ring is outlined.
TEST_F(PlayerStripTest, OnlyARingInAColourThatVanishesOnNavyIsOutlined) {
    std::vector<std::size_t> outlined;
    for (std::size_t i = 0; i < Tavo::Ludara::Player::Colors.size(); ++i) {
        if (Tavo::Ludara::Ui::NeedsOutlineOnNavy(Tavo::Ludara::ToEngine(Tavo::Ludara::Player::Colors[i]))) outlined.push_back(i);
    }
    EXPECT_EQ(outlined, std::vector<std::size_t>{1});
    SeatAndFill({{kLocal, "ANA", 1}, {kOther, "BETO", 0}});
    const Engine::View* dark = Card(kLocal).color->Find(Tavo::Ludara::Ui::kRingOutlineName);
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(dark->activeInHierarchy());
    EXPECT_EQ(Card(kOther).color->Find(Tavo::Ludara::Ui::kRingOutlineName), nullptr);
}

} // namespace
