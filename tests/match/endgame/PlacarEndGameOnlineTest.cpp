// The scoreboard closing an online match, with a stand-in for the server connection: ranks,
// avatars and the disconnection mark, the local player's highlight, star ratings (never for
// oneself), ratings sent only through the home button and only those given, the new-match path
// and profile taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/controller/MatchColors.h"
#include "match/endgame/EndGameFixture.h"
#include "match/players/MatchIcons.h"
#include "ui/Palette.h"

namespace EndGameTesting {
namespace {

using MatchTesting::Near;
using Tavo::Ludara::MatchIcons;
using Tavo::Ludara::ToEngine;

constexpr int kAna = 11;
constexpr int kBeto = 22;
constexpr int kCaio = 33;
constexpr int kDani = 44;

class OnlineTest : public EndGameTest {
public:
    // Final scores 50, 30, 30 and 0 (DANI left the match): BETO and CAIO share the 2nd place.
    void Four(int localId) {
        Seat({{kAna, "ANA", 0}, {kBeto, "BETO", 2}, {kCaio, "CAIO", 4}, {kDani, "DANI", 5}}, localId);
        SetValues({50, 30, 30, 0}, true);
        int userNumber = 500;
        int rank = 1;
        for (const auto& player : state->players) {
            player->idUsuario = ++userNumber;
            player->patent = ++rank;
            player->points = 3;  // online the points do not rank
        }
        GoOnline(localId);
    }
    void TapStar(StarsController& stars, int value) { Tap(stars.starButtons.at(static_cast<std::size_t>(value - 1))->view()); }
    std::vector<Engine::Color> StarColours(const StarsController& stars) const {
        std::vector<Engine::Color> colours;
        for (const auto& star : stars.starButtons) colours.push_back(star->view().color);
        return colours;
    }
    static std::vector<Engine::Color> Lit(int count) {
        std::vector<Engine::Color> colours(StarsController::kStarCount, StarsController::kOffColor);
        for (int i = 0; i < count; ++i) colours[static_cast<std::size_t>(i)] = StarsController::kOnColor;
        return colours;
    }
};

TEST_F(OnlineTest, RanksByScoreWithDensePositions) {
    Four(kBeto);
    EndMatch();
    EXPECT_TRUE(placar->IsOnline());
    EXPECT_EQ(placar->winnerId, kAna);
    EXPECT_EQ(placar->vencedorPontos->text, "50pts");
    EXPECT_EQ(RowPositions(), (std::vector<std::string>{"2°", "2°", "3°"}));
    EXPECT_EQ(RowOf(kBeto).points->text, "30pts");
    EXPECT_EQ(RowOf(kDani).points->text, "0pts");
}

TEST_F(OnlineTest, CardsShowRankPicturesAvatarsAndTheDisconnectionMarkForAFinalScoreOfZero) {
    Four(kBeto);
    const auto picture = MatchIcons::Get("category_year");
    ASSERT_NE(picture, nullptr);
    PlayerOf(kAna).avatar = picture;
    PlayerOf(kCaio).avatar = picture;
    EndMatch();
    const auto patents = MatchIcons::Patents();

    EXPECT_TRUE(Shown(placar->vencedorAvatar->view()));
    EXPECT_EQ(placar->vencedorAvatar->sprite, picture);
    EXPECT_FALSE(Shown(*placar->vencedorBonecoDefault.Get()));
    EXPECT_TRUE(Shown(placar->vencedorPatente->view()));
    EXPECT_EQ(placar->vencedorPatente->sprite, patents.at(PlayerOf(kAna).patent - 1));

    const EndGameItem& caio = RowOf(kCaio);
    EXPECT_TRUE(Shown(caio.avatar->view()));
    EXPECT_FALSE(Shown(*caio.bonecoDefault.Get()));
    EXPECT_EQ(caio.patent->sprite, patents.at(PlayerOf(kCaio).patent - 1));
    EXPECT_FALSE(Shown(*caio.disconected.Get()));

    // No picture arrived for BETO: his figure stands in, in his colour.
    const EndGameItem& beto = RowOf(kBeto);
    EXPECT_FALSE(Shown(beto.avatar->view()));
    EXPECT_TRUE(Shown(*beto.bonecoDefault.Get()));
    EXPECT_TRUE(Near(beto.bonecoDefault->color, ToEngine(PlayerOf(kBeto).color)));

    EXPECT_TRUE(Shown(*RowOf(kDani).disconected.Get()));
}

TEST_F(OnlineTest, TheLocalPlayersCardIsHighlightedAndHasNoStars) {
    Four(kBeto);
    EndMatch();
    EXPECT_TRUE(Near(RowOf(kBeto).itsMeImage->color, EndGameItem::kItsMeColor));
    EXPECT_FALSE(Shown(StarsOf(RowOf(kBeto).view()).view()));
    for (int other : {kCaio, kDani}) {
        EXPECT_TRUE(Near(RowOf(other).itsMeImage->color, Tavo::Ludara::Palette::kPanel)) << other;
        EXPECT_TRUE(Shown(StarsOf(RowOf(other).view()).view())) << other;
        EXPECT_EQ(StarsOf(RowOf(other).view()).playerId, other);
    }
    EXPECT_TRUE(Shown(WinnerStars().view()));
    EXPECT_EQ(WinnerStars().playerId, kAna);
    EXPECT_TRUE(Near(placar->vencedorTransform->color, Tavo::Ludara::Palette::kOrange));
}

TEST_F(OnlineTest, ALocalWinnerGetsAWhiteFrameAndNoStars) {
    Four(kAna);
    EndMatch();
    EXPECT_TRUE(Near(placar->vencedorTransform->color, Engine::Color::White()));
    EXPECT_FALSE(Shown(WinnerStars().view()));
    for (int other : {kBeto, kCaio, kDani}) EXPECT_TRUE(Shown(StarsOf(RowOf(other).view()).view())) << other;
}

TEST_F(OnlineTest, AStarLightsItselfAndTheOnesBeforeItAndALaterTapReplacesTheRating) {
    Four(kBeto);
    EndMatch();
    StarsController& caio = StarsOf(RowOf(kCaio).view());
    EXPECT_EQ(StarColours(caio), Lit(0));
    TapStar(caio, 4);
    EXPECT_EQ(StarColours(caio), Lit(4));
    EXPECT_EQ(placar->RatingOf(kCaio), 4);
    TapStar(caio, 2);
    EXPECT_EQ(StarColours(caio), Lit(2));
    EXPECT_EQ(placar->RatingOf(kCaio), 2);
    TapStar(WinnerStars(), 5);
    EXPECT_EQ(placar->RatingOf(kAna), 5);
    EXPECT_EQ(placar->RatingOf(kCaio), 2);
    EXPECT_EQ(placar->RatingOf(kDani), 0);
    // Values no star carries change nothing.
    caio.OnClickStar(0);
    caio.OnClickStar(6);
    EXPECT_EQ(placar->RatingOf(kCaio), 2);
    EXPECT_EQ(StarColours(caio), Lit(2));
}

TEST_F(OnlineTest, HomeLeavesTheRoomSendsOnlyTheGivenRatingsAndGoesToTheMainMenu) {
    Four(kBeto);
    EndMatch();
    TapStar(StarsOf(RowOf(kCaio).view()), 4);
    TapStar(StarsOf(RowOf(kCaio).view()), 3);
    TapStar(WinnerStars(), 5);
    Tap(placar->btInicio->view());

    EXPECT_EQ(server.calls, (std::vector<std::string>{"ExitRoom", "SendPlayerRatings"}));
    ASSERT_EQ(server.ratingsSent.size(), 1u);
    const std::vector<RatingModel>& sent = server.ratingsSent[0];
    ASSERT_EQ(sent.size(), 2u);
    struct Expected {
        int idUsuario;
        int idRating;
    };
    const std::vector<Expected> expected{{501, 5}, {503, 3}};  // ANA and CAIO
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i].idRoom, TestConnection::kRoom);
        EXPECT_EQ(sent[i].idUsuarioAutor, TestConnection::kLocalUserId);
        EXPECT_EQ(sent[i].idUsuario, expected[i].idUsuario);
        EXPECT_EQ(sent[i].idRating, expected[i].idRating);
    }
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(Tavo::SceneManager::instance().scenesHistoric.back(), "MainMenu");
}

TEST_F(OnlineTest, HomeWithoutRatingsSendsNothing) {
    Four(kBeto);
    EndMatch();
    Tap(placar->btInicio->view());
    EXPECT_EQ(server.calls, (std::vector<std::string>{"ExitRoom"}));
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(OnlineTest, NewMatchLeavesTheRoomSendsNoRatingsAndAsksForARankedMatchRightAway) {
    Four(kBeto);
    EndMatch();
    TapStar(WinnerStars(), 5);
    Tap(placar->btNovoJogo->view());
    // The request goes out in the frame of the tap, before the main menu is loaded.
    EXPECT_EQ(server.calls, (std::vector<std::string>{"ExitRoom", std::string("PlayRankedRequest:") + kMatchScene}));
    EXPECT_TRUE(server.ratingsSent.empty());
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(OnlineTest, OnlyTheFirstTapOnEitherButtonLeaves) {
    Four(kBeto);
    EndMatch();
    TapStar(WinnerStars(), 5);
    placar->ClicouInicio();
    placar->ClicouInicio();
    placar->ClicouNovoJogo();
    EXPECT_EQ(server.calls, (std::vector<std::string>{"ExitRoom", "SendPlayerRatings"}));
    Frame();
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(OnlineTest, ProfileTapsOpenThePlayerOfTheCard) {
    Four(kBeto);
    EndMatch();
    Tap(*placar->vencedorTransform->FindDescendant("vencedorNome"));
    Tap(RowOf(kDani).nome->view());
    EXPECT_EQ(server.profilesOpened, (std::vector<int>{kAna, kDani}));
}

TEST_F(OnlineTest, AConnectionThatHasGoneIsNeverCalledAndHomeStillLeaves) {
    Four(kBeto);
    EndMatch();
    TapStar(WinnerStars(), 5);
    Engine::Destroy(connection->view());
    connection = nullptr;
    Frame();
    EXPECT_EQ(placar->Online(), nullptr);
    EXPECT_TRUE(placar->IsOnline());
    Tap(*placar->vencedorTransform.Get());
    Tap(placar->btInicio->view());
    EXPECT_TRUE(server.calls.empty());
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

} // namespace
} // namespace EndGameTesting
