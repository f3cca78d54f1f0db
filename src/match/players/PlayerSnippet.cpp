#include "match/players/PlayerSnippet.h"

#include <utility>

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "match/controller/BaseGameController.h"
#include "match/controller/MatchColors.h"
#include "match/records/BaseGameState.h"
#include "match/records/Player.h"
#include "ui/RingOutline.h"

namespace Tavo::Ludara {

void PlayerSnippet::Awake() {
    if (auto* mark = disconnectImage.Get()) mark->localScale = Engine::Vec3{0, 0, 0};
}

BaseGameController* PlayerSnippet::Controller() { return controller_.Get(runtime()); }

std::shared_ptr<Player> PlayerSnippet::OwnPlayer() {
    BaseGameController* controller = Controller();
    if (controller == nullptr || controller->gameState == nullptr) return nullptr;
    return controller->gameState->GetPlayer(playerId);
}

void PlayerSnippet::LoadPlayer(int id) {
    playerId = id;
    const std::shared_ptr<Player> player = OwnPlayer();
    if (player == nullptr) return;
    if (auto* tinted = color.Get()) Ui::TintRing(*tinted, ToEngine(player->color));
    ShowAvatar(*player);
    if (nome) nome->text = player->name;
    UpdateStripPrefab();
    CreatePointBubbles(Controller()->gameState->maxPoints);
    ShowRank(*player);
}

void PlayerSnippet::ShowAvatar(const Player& player) {
    if (player.avatar != nullptr && avatar) {
        // Sprites never change once made, so the image may share the player's picture.
        avatar->sprite = std::const_pointer_cast<Engine::Sprite>(player.avatar);
        avatar->view().SetActive(true);
        if (auto* figure = bonecoDefault.Get()) figure->SetActive(false);
    } else if (auto* figure = bonecoDefault.Get()) {
        figure->color = ToEngine(player.color);
    }
}

// Online only; a rank without a picture keeps the template's.
void PlayerSnippet::ShowRank(const Player& player) {
    Engine::Image* rank = patentImage.Get();
    if (rank == nullptr) return;
    const bool online = static_cast<bool>(openProfile);
    const auto index = static_cast<std::size_t>(player.patent - 1);
    if (online && player.patent >= 1 && index < patents.size()) rank->sprite = patents[index];
    rank->view().SetActive(online);
    if (nome) nome->view().sizeDelta.x = online ? kNameWidthBesideRank : kNameWidthAlone;
}

void PlayerSnippet::CreatePointBubbles(int count) {
    Engine::View* parent = pointBubbleParent.Get();
    if (parent == nullptr) return;
    for (int i = 0; i < count; ++i) {
        Engine::View& bubble = parent->CreateChild(kPointBubbleName);
        bubble.localScale = Engine::Vec3::One();
        bubble.sizeDelta = {kPointBubbleSize, kPointBubbleSize};
        bubble.color = emptyPointColor;
        auto& image = bubble.AddComponent<Engine::Image>();
        image.sprite = pointBubble;
        image.raycastTarget = false;
        pointIndicator.emplace_back(image);
    }
}

void PlayerSnippet::UpdateStripPrefab() {
    BaseGameController* controller = Controller();
    if (controller == nullptr || controller->gameState == nullptr) return;
    const auto& state = *controller->gameState;
    Engine::View* background = bg.Get();
    Engine::View* bubble = statusImage.Get();
    if (background == nullptr || bubble == nullptr) return;
    const bool current = state.currentPlayer != nullptr && state.currentPlayer->idTavo == playerId;
    // A turn that comes back within half a second must not be faded out by the move it cut short.
    for (Engine::Tween& move : turnTweens_) move.Kill();
    turnTweens_.clear();
    if (!current) {
        turnTweens_.push_back(Engine::Tweens::AnchorPosY(*background, 0, kMoveTime));
        turnTweens_.push_back(Engine::Tweens::AnchorPosY(*bubble, 0, kMoveTime).SetLink(*this).OnComplete([this] {
            if (auto* view = statusImage.Get()) turnTweens_.push_back(Engine::Tweens::FadeGroup(*view, 0, kStatusFadeTime));
        }));
        return;
    }
    turnTweens_.push_back(Engine::Tweens::AnchorPosY(*background, kBgCurrentY, kMoveTime));
    turnTweens_.push_back(Engine::Tweens::FadeGroup(*bubble, 1, kStatusFadeTime));
    turnTweens_.push_back(Engine::Tweens::AnchorPosY(*bubble, kStatusCurrentY, kMoveTime));
    if (state.thisPlayer != nullptr && state.thisPlayer->idTavo == playerId) {
        if (statusText) statusText->text = kStatusMyTurn;
        bubble->color = kLocalStatusColor;
    } else {
        UpdateStatus(kStatusThinking);
        bubble->color = kOtherStatusColor;
    }
}

void PlayerSnippet::UpdateStatus(const std::string& status) {
    BaseGameController* controller = Controller();
    if (controller == nullptr || controller->gameState == nullptr) return;
    const auto& local = controller->gameState->thisPlayer;
    if (local != nullptr && local->idTavo == playerId) return;
    if (statusText) statusText->text = status;
    if (statusReset_) StopRoutine(std::exchange(statusReset_, {}));
    statusReset_ = StartRoutine(controller->WaitSomeTimeTo(kStatusResetDelay, [this] {
        if (statusText) statusText->text = kStatusThinking;
        statusReset_ = {};
    }));
}

void PlayerSnippet::UpdatePoints(bool isReconnect) {
    const std::shared_ptr<Player> player = OwnPlayer();
    if (player == nullptr) return;
    for (std::size_t i = 0; i < pointIndicator.size(); ++i) {
        if (auto* bubble = pointIndicator[i].Get()) {
            bubble->view().color = i < player->points ? pointColor : emptyPointColor;
        }
    }
    if (!isReconnect) Blink();
}

void PlayerSnippet::Blink() {
    const std::shared_ptr<Player> player = OwnPlayer();
    if (player == nullptr || player->points == 0) return;
    const std::size_t newest = player->points - 1u;
    if (newest >= pointIndicator.size() || !pointIndicator[newest]) return;
    Engine::View& bubble = pointIndicator[newest]->view();
    bubble.color = emptyPointColor;
    Engine::Tweens::Color(bubble, pointColor, kBlinkTime)
        .SetLoops(kBlinkLoops, Engine::LoopType::Yoyo)
        .SetLink(*this)
        .OnComplete([this] { UpdatePoints(true); });
}

void PlayerSnippet::UpdatePlayerConnection(int id) {
    if (id != playerId) return;
    UpdatePlayerConnectionReconnect();
}

void PlayerSnippet::UpdatePlayerConnectionReconnect() {
    if (const std::shared_ptr<Player> player = OwnPlayer()) ShowConnection(player->isDisconnected);
}

void PlayerSnippet::ShowConnection(bool disconnected) {
    const float markScale = disconnected ? 1.0f : 0.0f;
    if (nome) Engine::Tweens::Color(nome->view(), disconnected ? disconectedTextColor : Engine::Color::White(), kConnectionTime);
    if (auto* mark = disconnectImage.Get()) {
        Engine::Tweens::ScaleX(*mark, markScale, kConnectionTime);
        Engine::Tweens::ScaleY(*mark, markScale, kConnectionTime);
    }
    if (auto* background = bg.Get()) {
        Engine::Tweens::Color(*background, disconnected ? kDisconnectedCardColor : kConnectedCardColor, kConnectionTime);
    }
}

void PlayerSnippet::OnClickSnippet() {
    if (!openProfile) return;
    Kelto::Audio::Play(ClipNames::kClick);
    openProfile(playerId);
}

} // namespace Tavo::Ludara
