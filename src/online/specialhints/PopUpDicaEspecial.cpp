#include "online/specialhints/PopUpDicaEspecial.h"

#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "online/cards/CardLook.h"
#include "online/specialhints/AvatarDicaEspecial.h"

namespace Tavo::Ludara {

std::string PopUpDicaEspecial::GetPowerUpName(PowerUpType powerUp) {
    switch (powerUp) {
    case PowerUpType::CancelQuestion: return "Anula Pergunta";
    case PowerUpType::ChooseCategory: return "Escolha Categoria";
    case PowerUpType::AnytimeGuess: return "Palpite a Qualquer Hora";
    case PowerUpType::None: break;
    }
    return "";
}

void PopUpDicaEspecial::Awake() {
    for (ChooserPopup* popup : {&popupGivePowerupAnother, &popupTakePowerupAnother, &popupStealPowerup}) {
        ScrollSnap* carousel = popup->carousel.Get();
        if (carousel == nullptr) continue;
        // Each step of the opener's carousel tells the server, so the others see where it points.
        carousel->setIndexEvent.Subscribe(Watch(), [this](int playerId) {
            if (!link_.IsMyTurn(runtime())) return;
            if (OnlineRequests* requests = link_.Requests(runtime())) requests->SpecialHintTargetRequest(playerId);
        });
    }
}

PopUpDicaEspecial::Chooser PopUpDicaEspecial::CurrentChooser() {
    const BaseGameState* state = link_.State(runtime());
    if (state == nullptr || state->currentPlayer == nullptr) return {};
    return {state->currentPlayer, state->IsMyTurn()};
}

bool PopUpDicaEspecial::IsLocal(const Player& player) {
    const BaseGameState* state = link_.State(runtime());
    return state != nullptr && state->thisPlayer != nullptr && state->thisPlayer->idTavo == player.idTavo;
}

void PopUpDicaEspecial::DisableAllPopups() {
    for (PlayerPopup* popup : {&popupSkipTurn, &popupGivePowerupMe, &popupTakePowerupMe}) {
        if (Engine::View* root = popup->root.Get()) root->SetActive(false);
    }
    for (ChooserPopup* popup : {&popupGivePowerupAnother, &popupTakePowerupAnother, &popupStealPowerup}) {
        if (Engine::View* root = popup->root.Get()) root->SetActive(false);
    }
}

void PopUpDicaEspecial::Init2(HintType type, PowerUpType powerUp, int centerPlayerId) {
    DisableAllPopups();
    view().SetActive(true);
    const Chooser chooser = CurrentChooser();
    if (chooser.player == nullptr) return;
    const std::string& name = chooser.player->name;
    switch (type) {
    case HintType::SkipTurn:
        ShowPlayer(popupSkipTurn, chooser.isLocal ? "Você perdeu a vez" : name + " perdeu a vez", *chooser.player);
        return;
    case HintType::GivePowerUpMe: ShowPlayerWinPowerUp(powerUp, *chooser.player); return;
    case HintType::TakePowerUpMe: ShowPlayerLosePowerUp(powerUp, *chooser.player); return;
    case HintType::GivePowerUpAnother:
        if (Engine::View* card = popupGivePowerupAnother.card.Get()) CardLook::Paint(*card, powerUp);
        if (Engine::Text* cardName = popupGivePowerupAnother.cardName.Get()) cardName->text = GetPowerUpName(powerUp);
        ShowChooser(popupGivePowerupAnother, "Escolha um jogador para ganhar a carta",
                    " está escolhendo um jogador para ganhar a carta", centerPlayerId);
        return;
    case HintType::TakePowerUpAnother:
        ShowChooser(popupTakePowerupAnother, "Escolha um jogador para perder uma carta aleatória, se tiver",
                    " está escolhendo um jogador para perder uma carta aleatória", centerPlayerId);
        return;
    case HintType::StealPowerUp:
        ShowChooser(popupStealPowerup, "Escolha um jogador para roubar uma carta aleatória, se tiver",
                    " está escolhendo um jogador para roubar uma carta aleatória", centerPlayerId);
        return;
    case HintType::Normal: return;
    }
}

void PopUpDicaEspecial::ShowPlayer(PlayerPopup& popup, const std::string& message, const Player& player) {
    if (Engine::Text* text = popup.message.Get()) text->text = message;
    if (Engine::Text* text = popup.name.Get()) text->text = player.name;
    popup.figure.Show(player.avatar, player.color);
    if (Engine::View* root = popup.root.Get()) root->SetActive(true);
}

void PopUpDicaEspecial::ShowPlayerWinPowerUp(PowerUpType powerUp, const Player& player) {
    DisableAllPopups();
    const bool local = IsLocal(player);
    const bool card = powerUp != PowerUpType::None;
    PlayerPopup& popup = popupGivePowerupMe;
    if (Engine::View* face = popup.card.Get()) {
        CardLook::Paint(*face, powerUp);
        face->SetActive(card);
    }
    if (Engine::Text* name = popup.cardName.Get()) name->text = GetPowerUpName(powerUp);
    for (auto* cross : {imageGPMX.Get(), imageGPMX2.Get()}) {
        if (cross != nullptr) cross->SetActive(!card);
    }
    const std::string message = card ? (local ? "Você ganhou a carta" : player.name + " ganhou a carta")
                                     : (local ? "Você não ganhou nenhuma carta" : player.name + " não ganhou nenhuma carta");
    ShowPlayer(popup, message, player);
}

void PopUpDicaEspecial::ShowPlayerLosePowerUp(PowerUpType powerUp, const Player& player) {
    DisableAllPopups();
    const bool local = IsLocal(player);
    const bool card = powerUp != PowerUpType::None;
    PlayerPopup& popup = popupTakePowerupMe;
    if (Engine::View* face = popup.card.Get()) {
        CardLook::Paint(*face, powerUp);
        face->SetActive(card);
    }
    if (Engine::Text* name = popup.cardName.Get()) name->text = GetPowerUpName(powerUp);
    const std::string message = card ? (local ? "Você perdeu a carta" : player.name + "  perdeu a carta")
                                     : (local ? "Você não tinha nenhuma carta para perder"
                                              : player.name + "  não tinha nenhuma carta para perder");
    ShowPlayer(popup, message, player);
}

void PopUpDicaEspecial::ShowChooser(ChooserPopup& popup, const std::string& ownText, const std::string& otherText,
                                    int centerPlayerId) {
    const Chooser chooser = CurrentChooser();
    if (Engine::Text* text = popup.message.Get()) text->text = chooser.isLocal ? ownText : chooser.player->name + otherText;
    if (Engine::View* root = popup.root.Get()) root->SetActive(true);
    FillCarousel(popup, chooser);
    if (centerPlayerId != -1) ScrollToIndex(centerPlayerId);
    GateCarousel(popup, chooser);
}

void PopUpDicaEspecial::FillCarousel(ChooserPopup& popup, const Chooser& chooser) {
    Engine::View* container = popup.container.Get();
    const BaseGameState* state = link_.State(runtime());
    if (container == nullptr || state == nullptr) return;
    // Out of the carousel at once (it counts the container's children), freed at the frame's end.
    while (container->ChildCount() > 0) {
        Engine::View& old = container->GetChild(container->ChildCount() - 1);
        old.SetParent(view());
        old.SetActive(false);
        Engine::Destroy(old);
    }
    for (const auto& player : state->players) {
        if (player == nullptr || player->idTavo == chooser.player->idTavo) continue;
        Engine::View* cell = runtime().templates().Create(avatarPrefab, container);
        if (auto* avatar = cell != nullptr ? cell->GetComponent<AvatarDicaEspecial>() : nullptr) avatar->Configure(*player);
    }
    ScrollSnap* carousel = popup.carousel.Get();
    if (carousel == nullptr) return;
    // The carousel measured its content when it started; the row is new, so measure it again.
    if (const auto* grid = container->GetComponent<Engine::GridLayoutGroup>()) {
        carousel->cellSize = grid->cellSize;
        container->sizeDelta.x = grid->cellSize.x * static_cast<float>(container->ChildCount());
    }
    // A carousel that has not started yet begins where it is told to rest.
    carousel->startingIndex = 0;
    carousel->MoveToIndex(0);
}

void PopUpDicaEspecial::GateCarousel(ChooserPopup& popup, const Chooser& chooser) {
    const bool mine = chooser.isLocal;
    if (Engine::Button* confirm = popup.confirm.Get()) {
        confirm->view().SetActive(mine);
        confirm->interactable = mine;
    }
    if (Engine::ScrollRect* scroll = popup.scroll.Get()) scroll->horizontal = mine;
    if (Engine::View* group = popup.inputGroup.Get()) {
        Engine::AlphaGroup& gate = group->alphaGroup ? *group->alphaGroup : group->AddAlphaGroup();
        gate.interactable = mine;
        gate.blocksRaycasts = mine;
    }
    for (auto* arrow : {popup.arrowLeft.Get(), popup.arrowRight.Get()}) {
        if (arrow != nullptr) arrow->SetActive(mine);
    }
    if (Engine::Text* status = popup.status.Get()) {
        status->text = mine ? "" : "Aguarde " + chooser.player->name + ".";
        status->view().SetActive(!mine);
    }
}

PopUpDicaEspecial::ChooserPopup* PopUpDicaEspecial::ActiveChooser() {
    for (ChooserPopup* popup : {&popupGivePowerupAnother, &popupTakePowerupAnother, &popupStealPowerup}) {
        if (popup->root && popup->root->activeSelf()) return popup;
    }
    return nullptr;
}

void PopUpDicaEspecial::ScrollToIndex(int playerId) {
    ChooserPopup* popup = ActiveChooser();
    if (popup == nullptr || !popup->container || !popup->carousel) return;
    const Engine::View& container = *popup->container.Get();
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        const auto* avatar = container.GetChild(i).GetComponent<AvatarDicaEspecial>();
        if (avatar != nullptr && avatar->playerId == playerId) {
            popup->carousel->startingIndex = static_cast<int>(i);
            popup->carousel->SnapToIndex(static_cast<int>(i));
            return;
        }
    }
}

void PopUpDicaEspecial::ConfirmTarget(ChooserPopup& popup) {
    Engine::Button* confirm = popup.confirm.Get();
    if (confirm == nullptr || !confirm->interactable || !popup.carousel) return;
    confirm->interactable = false;
    if (OnlineRequests* requests = link_.Requests(runtime())) {
        requests->SpecialHintConfirmRequest(popup.carousel->GetCurrentPlayerId());
    }
    if (Engine::View* container = popup.container.Get()) {
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            if (auto* avatar = container->GetChild(i).GetComponent<AvatarDicaEspecial>()) avatar->SetAvatarBorderSelected();
        }
    }
}

void PopUpDicaEspecial::HideButtons() {
    for (ChooserPopup* popup : {&popupGivePowerupAnother, &popupTakePowerupAnother, &popupStealPowerup}) {
        if (Engine::Button* confirm = popup->confirm.Get()) confirm->view().SetActive(false);
    }
}

} // namespace Tavo::Ludara
