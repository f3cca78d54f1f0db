// The scoreboard closing a same-device match: shown by the controller's end-of-match routine,
// the winner and the row cards in final order, the two-player layout, the animations, and both
// buttons leading back to the mode choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/LinearLayoutGroup.h"
#include "match/controller/MatchColors.h"
#include "match/endgame/EndGameFixture.h"
#include "platform/core/Log.h"
#include "ui/Palette.h"

namespace EndGameTesting {
namespace {

using MatchTesting::Near;
using Tavo::Ludara::ToEngine;

constexpr double kTolerance = 1e-3;

class OneDeviceTest : public EndGameTest {
public:
    void Three(const std::vector<int>& points) {
        Seat({{0, "ANA", 0}, {1, "BETO", 2}, {2, "CAIO", 4}}, 0);
        SetValues(points, false);
    }
};

TEST_F(OneDeviceTest, TheControllersRoutineShowsTheCanvasAndInitEndsInTheNextFrame) {
    Three({1, 3, 2});
    controller->StartRoutine(ShowEndOfMatch(canvas, placar, &initFinished));
    // Everything is set up in the first step.
    EXPECT_TRUE(canvas->activeInHierarchy());
    EXPECT_EQ(placar->winnerId, 1);
    EXPECT_EQ(placar->vencedorNome->text, "BETO");
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(initFinished);
    Frame();
    EXPECT_TRUE(initFinished);
}

TEST_F(OneDeviceTest, TitleButtonsAndScoreboardMoveInOverHalfASecond) {
    Three({1, 3, 2});
    EndMatch(0);
    Engine::View& title = *placar->fimDeJogoTitle.Get();
    Engine::View& home = placar->btInicio->view();
    Engine::View& again = placar->btNovoJogo->view();
    EXPECT_EQ(placar->view().localScale.x, 0);
    EXPECT_EQ(placar->view().localScale.y, 0);

    Wait(0.25);
    EXPECT_GT(placar->view().localScale.x, 0.1);
    EXPECT_LT(placar->view().localScale.x, 0.95);
    EXPECT_GT(title.anchoredPosition.y, Tavo::Ludara::PlacarEndGame::kTitleY);
    EXPECT_LT(home.anchoredPosition.y, Tavo::Ludara::PlacarEndGame::kButtonsY);

    Wait(0.3);
    EXPECT_NEAR(placar->view().localScale.x, 1, kTolerance);
    EXPECT_NEAR(placar->view().localScale.y, 1, kTolerance);
    EXPECT_NEAR(title.anchoredPosition.y, -212, kTolerance);
    EXPECT_NEAR(home.anchoredPosition.y, 97, kTolerance);
    EXPECT_NEAR(again.anchoredPosition.y, 97, kTolerance);
}

TEST_F(OneDeviceTest, TheWinnerCardShowsTheDefaultFigureInTheWinnersColourAndNoRank) {
    Three({1, 3, 2});
    EndMatch();
    const Engine::Color beto = ToEngine(PlayerOf(1).color);
    EXPECT_EQ(placar->vencedorNome->text, "BETO");
    EXPECT_EQ(placar->vencedorPontos->text, "3pts");
    EXPECT_TRUE(Shown(*placar->vencedorBonecoDefault.Get()));
    EXPECT_TRUE(Near(placar->vencedorBonecoDefault->color, beto));
    EXPECT_TRUE(Near(placar->vencedorColor->color, beto));
    EXPECT_FALSE(Shown(placar->vencedorAvatar->view()));
    EXPECT_FALSE(Shown(placar->vencedorPatente->view()));
    EXPECT_TRUE(Near(placar->vencedorTransform->color, Tavo::Ludara::Palette::kOrange));
    EXPECT_FALSE(placar->IsOnline());
}

TEST_F(OneDeviceTest, RowCardsShowPointsAndTheFigureWithoutRankMarkStarsOrHighlight) {
    Three({1, 3, 2});
    EndMatch();
    ASSERT_EQ(Rows().size(), 2u);
    const std::vector<std::pair<int, std::string>> expected{{2, "CAIO"}, {0, "ANA"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const EndGameItem& row = *Rows()[i];
        const Engine::Color colour = ToEngine(PlayerOf(expected[i].first).color);
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(row.playerId, expected[i].first);
        EXPECT_EQ(row.nome->text, expected[i].second);
        EXPECT_EQ(row.position->text, std::to_string(i + 2) + "\u00B0");
        EXPECT_EQ(row.points->text, std::to_string(PlayerOf(expected[i].first).points) + "pts");
        EXPECT_TRUE(Near(row.color->color, colour));
        EXPECT_TRUE(Shown(*row.bonecoDefault.Get()));
        EXPECT_TRUE(Near(row.bonecoDefault->color, colour));
        EXPECT_FALSE(Shown(row.avatar->view()));
        EXPECT_FALSE(Shown(row.patent->view()));
        EXPECT_FALSE(Shown(*row.disconected.Get()));
        EXPECT_FALSE(Shown(StarsOf(row.view()).view()));
        // On one device the local player is only whoever played last: nobody is highlighted.
        EXPECT_TRUE(Near(row.itsMeImage->color, Tavo::Ludara::Palette::kPanel));
    }
    EXPECT_FALSE(Shown(WinnerStars().view()));
}

TEST_F(OneDeviceTest, PositionsAreDenseAndEqualPointsKeepTheTurnOrder) {
    struct Case {
        std::vector<int> points;
        std::string winner;
        std::vector<std::string> rowNames;
        std::vector<std::string> rowPositions;
    };
    const std::vector<Case> cases{
        {{3, 1, 1, 0}, "ANA", {"BETO", "CAIO", "DANI"}, {"2°", "2°", "3°"}},
        {{0, 1, 3, 2}, "CAIO", {"DANI", "BETO", "ANA"}, {"2°", "3°", "4°"}},
        {{2, 3, 3, 2}, "BETO", {"CAIO", "ANA", "DANI"}, {"1°", "2°", "2°"}},
        {{3, 3, 3, 3}, "ANA", {"BETO", "CAIO", "DANI"}, {"1°", "1°", "1°"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.points));
        if (canvas != nullptr) Engine::Destroy(*canvas);
        Seat({{0, "ANA", 0}, {1, "BETO", 2}, {2, "CAIO", 4}, {3, "DANI", 5}}, 0);
        SetValues(c.points, false);
        EndMatch(0.1);
        EXPECT_EQ(placar->vencedorNome->text, c.winner);
        std::vector<std::string> names;
        for (EndGameItem* row : Rows()) names.push_back(row->nome->text);
        EXPECT_EQ(names, c.rowNames);
        EXPECT_EQ(RowPositions(), c.rowPositions);
        std::vector<std::string> order;
        for (const auto& player : placar->tempPlayers) order.push_back(player->name);
        order.erase(order.begin());
        EXPECT_EQ(order, c.rowNames);
    }
}

TEST_F(OneDeviceTest, TwoPlayersGetTwoEqualCardsOneAboveTheOther) {
    Seat({{0, "ANA", 0}, {1, "BETO", 2}}, 0);
    SetValues({3, 3}, false);  // a tie: the earlier seat wins
    EndMatch();
    EXPECT_EQ(placar->vencedorNome->text, "ANA");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->nome->text, "BETO");
    EXPECT_EQ(RowPositions(), (std::vector<std::string>{"2°"}));

    Engine::View& frame = *placar->vencedorTransform.Get();
    Engine::View& rows = *placar->container.Get();
    EXPECT_EQ(frame.sizeDelta, (Engine::Vec2{1196, 300}));
    EXPECT_EQ(rows.sizeDelta, (Engine::Vec2{1196, 300}));
    const Engine::Vec3 at = rows.LocalPosition();
    EXPECT_NEAR(at.x, 0, kTolerance);
    EXPECT_NEAR(at.y, -148.21, kTolerance);
    EXPECT_NEAR(at.z, 0, kTolerance);
    EXPECT_EQ(rows.GetComponent<Engine::VerticalLayoutGroup>()->padding.bottom, 0);
    // The row card fills the container and meets no part of the winner card.
    const Engine::View& card = Rows()[0]->view();
    EXPECT_EQ(card.RectSize().x, 1196);
    EXPECT_GT(card.RectSize().y, 250);
    EXPECT_LE(CentreOf(card).y + card.RectSize().y / 2, CentreOf(frame).y - frame.RectSize().y / 2);
}

TEST_F(OneDeviceTest, MoreThanTwoPlayersKeepTheTemplatesLayout) {
    Three({1, 3, 2});
    const Engine::Vec2 frameSize = placar->vencedorTransform->sizeDelta;
    const Engine::Vec3 rowsAt = placar->container->LocalPosition();
    EndMatch();
    EXPECT_EQ(placar->vencedorTransform->sizeDelta, frameSize);
    EXPECT_EQ(placar->container->LocalPosition().y, rowsAt.y);
    EXPECT_GT(placar->container->GetComponent<Engine::VerticalLayoutGroup>()->padding.bottom, 0);
}

TEST_F(OneDeviceTest, BothButtonsLeadToTheModeChoiceAndAreRecorded) {
    for (const char* button : {"btInicio", "btNovoJogo"}) {
        SCOPED_TRACE(button);
        runtime.scenes().Load(kMatchScene);
        Frame();
        controller = nullptr;  // went with the scene
        Three({1, 3, 2});
        EndMatch();
        const std::size_t before = Tavo::SceneManager::instance().scenesHistoric.size();
        Tap(*canvas->FindDescendant(button));
        EXPECT_EQ(ActiveScene(), "ChooseMode");
        const auto& history = Tavo::SceneManager::instance().scenesHistoric;
        ASSERT_EQ(history.size(), before + 1);
        EXPECT_EQ(history.back(), "ChooseMode");
    }
}

TEST_F(OneDeviceTest, WithoutAConnectionTapsOnCardsOpenNothingAndStarsRateNobody) {
    Three({1, 3, 2});
    // A connection exists in the scene but was never given to the scoreboard.
    MakeView("Connection").AddComponent<TestConnection>(server, 0);
    EndMatch();
    Tap(*placar->vencedorTransform.Get());
    Tap(Rows()[0]->view());
    WinnerStars().OnClickStar(4);
    EXPECT_TRUE(server.calls.empty());
    EXPECT_EQ(placar->RatingOf(1), 0);
    EXPECT_EQ(ActiveScene(), kMatchScene);
}

TEST_F(OneDeviceTest, WithoutAMatchControllerTheScoreboardStaysEmptyAndSaysWhy) {
    Three({1, 3, 2});
    Engine::View& helper = MakeView("Helper");
    auto& owner = helper.AddComponent<EngineTesting::Owner>();
    Engine::Destroy(controller->view());
    controller = nullptr;
    Frame();
    std::vector<std::string> errors;
    Platform::Log::SetSink([&errors](Platform::LogLevel level, std::string_view line) {
        if (level == Platform::LogLevel::Error) errors.emplace_back(line);
    });
    owner.StartRoutine(ShowEndOfMatch(canvas, placar, &initFinished));
    Frame();
    Platform::Log::SetSink({});
    EXPECT_TRUE(initFinished);
    EXPECT_TRUE(placar->tempPlayers.empty());
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PlacarEndGame"), std::string::npos);
}

} // namespace
} // namespace EndGameTesting
