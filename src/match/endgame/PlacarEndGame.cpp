#include "match/endgame/PlacarEndGame.h"

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "app/scenes/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "match/controller/BaseGameController.h"
#include "match/controller/MatchColors.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/FinalStandings.h"
#include "match/endgame/ScoreboardFigure.h"
#include "match/endgame/StarsController.h"
#include "match/records/BaseGameState.h"
#include "match/records/Player.h"
#include "platform/core/Log.h"
#include "ui/RingOutline.h"

namespace Tavo::Ludara {

void PlacarEndGame::SetOnline(EndGameOnline& connection, Platform::LifeWatch watch) {
    online_ = &connection;
    onlineWatch_ = std::move(watch);
}

EndGameOnline* PlacarEndGame::Online() const { return onlineWatch_.Alive() ? online_ : nullptr; }

BaseGameController* PlacarEndGame::Controller() {
    if (!controller_) controller_ = runtime().FindObjectOfType<BaseGameController>();
    return controller_.Get();
}

std::shared_ptr<Player> PlacarEndGame::PlayerOf(int playerId) {
    BaseGameController* controller = Controller();
    if (controller == nullptr || controller->gameState == nullptr) return nullptr;
    return controller->gameState->GetPlayer(playerId);
}

Engine::Routine PlacarEndGame::Init() {
    Animate();
    Fill();
    co_await Engine::NextFrame{};
}

void PlacarEndGame::Animate() {
    if (auto* title = fimDeJogoTitle.Get()) Engine::Tweens::AnchorPosY(*title, kTitleY, kAnimTime).SetLink(*this);
    for (const auto& button : {btInicio, btNovoJogo}) {
        if (button) Engine::Tweens::AnchorPosY(button->view(), kButtonsY, kAnimTime).SetLink(*this);
    }
    view().localScale = Engine::Vec3{0, 0, 0};
    Engine::Tweens::Scale(view(), 1, kAnimTime).SetLink(*this);
}

void PlacarEndGame::Fill() {
    BaseGameController* controller = Controller();
    if (controller == nullptr || controller->gameState == nullptr) {
        Platform::Log::ScreenError("PlacarEndGame", "Init sem partida: nenhum BaseGameController com estado na cena");
        return;
    }
    const EndGameOnline* connection = Online();
    isOnline_ = connection != nullptr;
    localPlayerId_ = isOnline_ ? std::optional<int>(connection->LocalPlayerId()) : std::nullopt;

    tempPlayers = FinalStandings::Order(controller->gameState->players, isOnline_);
    playerRatings.clear();
    for (const auto& player : tempPlayers) playerRatings.push_back({player, 0});
    if (tempPlayers.empty()) return;

    const Player& winner = *tempPlayers.front();
    ShowWinner(winner);
    AddRows();
    if (isOnline_ && localPlayerId_ == winner.idTavo) {
        if (auto* frame = vencedorTransform.Get()) frame->color = kLocalWinnerFrame;
    }
    BindWinnerStars();
}

void PlacarEndGame::ShowWinner(const Player& winner) {
    winnerId = winner.idTavo;
    if (vencedorNome) vencedorNome->text = winner.name;
    if (vencedorPontos) vencedorPontos->text = ScoreboardFigure::ScoreText(winner, isOnline_);
    ScoreboardFigure::ShowAvatar(vencedorAvatar.Get(), vencedorBonecoDefault.Get(), winner, isOnline_);
    ScoreboardFigure::ShowRank(vencedorPatente.Get(), patents, winner, isOnline_);
    if (auto* tinted = vencedorColor.Get()) Ui::TintRing(*tinted, ToEngine(winner.color));
}

void PlacarEndGame::AddRows() {
    if (tempPlayers.size() == 2) {
        UseTwoPlayerLayout();
        if (Engine::View* card = AddRow(*tempPlayers[1], 2)) FillContainer(*card);
        return;
    }
    std::vector<int> values;
    for (const auto& player : tempPlayers) values.push_back(FinalStandings::ValueOf(*player, isOnline_));
    const std::vector<int> positions = FinalStandings::Positions(values);
    for (std::size_t i = 1; i < tempPlayers.size(); ++i) AddRow(*tempPlayers[i], positions[i]);
}

// Two players: both cards the same size, the loser's right under the winner's.
void PlacarEndGame::UseTwoPlayerLayout() {
    if (auto* frame = vencedorTransform.Get()) frame->sizeDelta = kTwoPlayerSize;
    Engine::View* rows = container.Get();
    if (rows == nullptr) return;
    rows->sizeDelta = kTwoPlayerSize;
    rows->SetLocalPosition(kTwoPlayerContainerPosition);
    if (auto* layout = rows->GetComponent<Engine::VerticalLayoutGroup>()) layout->padding.bottom = 0;
}

Engine::View* PlacarEndGame::AddRow(const Player& player, int position) {
    Engine::View* rows = container.Get();
    if (rows == nullptr) return nullptr;
    Engine::View* card = runtime().templates().Create(endGameItemPrefab, rows);
    if (card == nullptr) return nullptr;
    if (auto* item = card->GetComponent<EndGameItem>()) item->Configure(player.idTavo, position);
    return card;
}

// The only row card of a two-player match is as large as the winner card above it.
void PlacarEndGame::FillContainer(Engine::View& card) {
    Engine::View* rows = container.Get();
    const auto* layout = rows != nullptr ? rows->GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
    if (layout == nullptr) return;
    card.sizeDelta = {kTwoPlayerSize.x - layout->padding.left - layout->padding.right,
                      kTwoPlayerSize.y - layout->padding.top - layout->padding.bottom};
}

// The winner card's stars may have started before the winner was known.
void PlacarEndGame::BindWinnerStars() {
    Engine::View* frame = vencedorTransform.Get();
    if (frame == nullptr) return;
    if (auto* stars = frame->GetComponentInChildren<StarsController>(true)) stars->Bind();
}

void PlacarEndGame::SetRating(int playerId, int rating) {
    for (PlayerRating& entry : playerRatings) {
        if (entry.player->idTavo == playerId) {
            entry.rating = rating;
            return;
        }
    }
}

int PlacarEndGame::RatingOf(int playerId) const {
    for (const PlayerRating& entry : playerRatings) {
        if (entry.player->idTavo == playerId) return entry.rating;
    }
    return 0;
}

std::vector<RatingModel> PlacarEndGame::RatingsToSend(const EndGameOnline& connection) const {
    std::vector<RatingModel> ratings;
    for (const PlayerRating& entry : playerRatings) {
        if (entry.rating <= 0) continue;
        ratings.push_back({connection.RoomName(), connection.LocalUserId(), entry.player->idUsuario, entry.rating});
    }
    return ratings;
}

// Only the first tap on either button leaves: a second one would leave the room and send the
// ratings again before the scene has changed.
bool PlacarEndGame::BeginLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void PlacarEndGame::ClicouInicio() {
    if (!BeginLeaving()) return;
    Kelto::Audio::Play(ClipNames::kClick);
    if (!isOnline_) {
        SceneManager::instance().ChangeScene(kOneDeviceScene, true);
        return;
    }
    if (EndGameOnline* connection = Online()) {
        connection->ExitRoom();
        if (std::vector<RatingModel> ratings = RatingsToSend(*connection); !ratings.empty()) {
            connection->SendPlayerRatings(ratings);
        }
    }
    SceneManager::instance().ChangeScene(kOnlineScene, true);
}

void PlacarEndGame::ClicouNovoJogo() {
    if (!BeginLeaving()) return;
    Kelto::Audio::Play(ClipNames::kClick);
    if (!isOnline_) {
        SceneManager::instance().ChangeScene(kOneDeviceScene, true);
        return;
    }
    if (EndGameOnline* connection = Online()) connection->ExitRoom();
    SceneManager::instance().ChangeScene(kOnlineScene, true);
    if (EndGameOnline* connection = Online()) connection->PlayRankedRequest();
}

void PlacarEndGame::OnClickProfile() {
    if (!isOnline_) return;
    Kelto::Audio::Play(ClipNames::kClick);
    if (EndGameOnline* connection = Online()) connection->OpenProfile(winnerId);
}

} // namespace Tavo::Ludara
