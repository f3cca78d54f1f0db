#include "local/choose/ChooseMode.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "app/globals/Globals.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "app/push/OneSignalManager.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/ClientSettings.h"
#include "app/version/VersionController.h"
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "engine/render/Application.h"
#include "engine/widgets/Button.h"
#include "local/choose/SelectPlayer.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/game/Loader.h"
#include "local/game/LocalGameController.h"
#include "local/game/LocalGameState.h"
#include "local/game/LocalMatchRandom.h"
#include "match/records/Player.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

constexpr const char* kComponent = "ChooseMode";

void SetActive(const Engine::Weak<Engine::View>& view, bool active) {
    if (Engine::View* target = view.Get()) target->SetActive(active);
}

bool IsBlank(const std::string& name) {
    return std::ranges::all_of(name, [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::string ChooseMode::DefaultName(int index) { return kDefaultNamePrefix + std::to_string(index + 1); }

void ChooseMode::Awake() {
    if (ScreenMyDecks* decks = screenMyDecks.Get()) {
        decks->deckChosen.Subscribe(Watch(), [this](const Deck& deck) {
            currentDeck = deck;
            OnClickJogar();
        });
    }
}

void ChooseMode::Start() {
    if (Engine::Text* marker = textDevMode.Get()) marker->view().SetActive(VersionController::IS_DEV());
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);
    Kelto::OneSignalManager::Init(ClientSettings::Current().pushAppId, Platform::PushLogLevel::Off);
    if (Globals::triedToGetVersionController) {
        Globals::triedToGetVersionController = false;
        ShowConnectionError();
    }
}

void ChooseMode::OnClickLocal() {
    Kelto::Audio::Play(ClipNames::kClick);
    ShowModes(false);
}

void ChooseMode::OnClickOnline() {
    Kelto::Audio::Play(ClipNames::kClick);
    SceneManager::instance().ChangeScene(kLoginScene, true);
}

void ChooseMode::OnClickBack() {
    Kelto::Audio::Play(ClipNames::kClick);
    ShowModes(true);
}

void ChooseMode::OnClickJogar() { ShowPlayersPanel(true); }

void ChooseMode::OnClickBackToDeck() {
    Kelto::Audio::Play(ClipNames::kClick);
    ShowPlayersPanel(false);
}

void ChooseMode::OnClickPlus() {
    Kelto::Audio::Play(ClipNames::kClick);
    Engine::View* container = playersContainer.Get();
    if (container == nullptr || jogadoresIndex >= kLastPlayersIndex) return;
    const int position = NextEntryPosition();
    Engine::View* entryView = runtime().templates().Create(selectPlayerTemplate, container);
    if (entryView == nullptr) return;
    ++jogadoresIndex;
    entryView->SetSiblingIndex(position);
    SelectPlayer* entry = entryView->GetComponent<SelectPlayer>();
    if (entry != nullptr && entry->inputName) entry->inputName->SetText(DefaultName(jogadoresIndex));
    RefreshSeatButtons();
}

void ChooseMode::OnClickMinus() {
    if (jogadoresIndex >= 0) --jogadoresIndex;
    RefreshSeatButtons();
}

void ChooseMode::OnClickStart() {
    Kelto::Audio::Play(ClipNames::kClick);
    const std::vector<SelectPlayer*> entries = Entries();
    if (!CanStart(entries.size())) return;
    std::vector<std::shared_ptr<Player>> players;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        std::string name = entries[k]->Name();
        // A seat left without a name plays under its default one.
        if (IsBlank(name)) name = DefaultName(static_cast<int>(k));
        players.push_back(std::make_shared<Player>(static_cast<int>(k), std::move(name), entries[k]->Color()));
    }
    std::shared_ptr<Player> first = players[LocalMatchRandom::Below(players.size())];
    const Card& card = currentDeck.cards[LocalMatchRandom::Below(currentDeck.cards.size())];
    Loader::Create(std::make_shared<LocalGameState>(players, std::move(first), card, currentDeck));
    matchStarting_ = true;
    SceneManager::instance().ChangeScene(LocalGameController::kSceneName, true);
}

void ChooseMode::OnClickCheat() {
    if (!cheatTapsLeft) cheatTapsLeft = std::max(0, ClientSettings::Current().devSwitchTaps);
    if (*cheatTapsLeft > 0) {
        --*cheatTapsLeft;
        return;
    }
    const bool on = !VersionController::IS_DEV();
    VersionController::IS_DEV(on);
    if (Engine::Text* marker = textDevMode.Get()) marker->view().SetActive(on);
}

void ChooseMode::ShowModes(bool show) {
    SetActive(btLocal, show);
    SetActive(btOnline, show);
    if (ScreenMyDecks* decks = screenMyDecks.Get()) decks->view().SetActive(!show);
}

void ChooseMode::ShowPlayersPanel(bool show) {
    if (ScreenMyDecks* decks = screenMyDecks.Get()) decks->view().SetActive(!show);
    SetActive(panelPlayers, show);
    SetActive(btStart, show);
    SetActive(btBackToDeck, show);
}

void ChooseMode::RefreshSeatButtons() {
    SetActive(btPlus, jogadoresIndex < kLastPlayersIndex);
    if (Engine::View* start = btStart.Get()) {
        if (auto* button = start->GetComponent<Engine::Button>()) button->interactable = jogadoresIndex >= 0;
    }
}

void ChooseMode::ShowConnectionError() {
    Engine::View* popup = PopupManager::instance().OpenPopup(PopupMessage::kName);
    PopupMessage* message = popup != nullptr ? popup->GetComponent<PopupMessage>() : nullptr;
    if (message == nullptr) return;
    message->Configure(kErrorTitle, kErrorText, [] { PopupManager::instance().ClosePopup(false); });
}

std::vector<SelectPlayer*> ChooseMode::Entries() const {
    std::vector<SelectPlayer*> entries;
    Engine::View* container = playersContainer.Get();
    if (container == nullptr) return entries;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::View& child = container->GetChild(i);
        if (child.IsDestroying()) continue;
        if (auto* entry = child.GetComponent<SelectPlayer>()) entries.push_back(entry);
    }
    return entries;
}

int ChooseMode::NextEntryPosition() const {
    int position = 0;
    Engine::View* container = playersContainer.Get();
    if (container == nullptr) return position;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::View& child = container->GetChild(i);
        if (!child.IsDestroying() && child.GetComponent<SelectPlayer>() != nullptr) position = static_cast<int>(i) + 1;
    }
    return position;
}

bool ChooseMode::CanStart(std::size_t seats) const {
    if (matchStarting_) return false;
    if (seats == 0) {
        Platform::Log::ScreenError(kComponent, "a match needs at least one player");
        return false;
    }
    if (currentDeck.cards.empty()) {
        Platform::Log::ScreenError(kComponent, "the deck \"" + currentDeck.name + "\" has no cards to play");
        return false;
    }
    return true;
}

} // namespace Tavo::Ludara
