#include "local/decks/ItemDeck.h"

#include "app/globals/Globals.h"
#include "app/persistence/LocalStorage.h"
#include "engine/core/View.h"
#include "local/decks/DeckProgress.h"
#include "local/decks/ScreenMyDecks.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

void ItemDeck::Awake() {
    if (Engine::Button* button = btJogar.Get()) button->onClick.Subscribe(Watch(), [this] { OnClick(); });
}

bool ItemDeck::hasDownloaded() const { return Kelto::LocalStorage::Exists(ScreenMyDecks::DeckPath(currentDeckId)); }

void ItemDeck::Configure(const DeckInfo& info, ScreenMyDecks& screen) {
    screenMyDecks = &screen;
    deckInfo = info;
    currentDeckId = info.id;
    ShowButtonInsteadOfProgress(true);
    if (Engine::Text* name = textDeckName.Get()) name->text = info.name;
    if (Engine::Text* amount = textAmountCards.Get()) amount->text = std::to_string(info.cardCount) + kCardsSuffix;
    deckStatus = {};
    if (hasDownloaded()) {
        deckStatus = DeckStatusType::Jogar;
        ShowButton(kCaptionJogar, kJogarColor, true);
    } else if (Globals::playerIdRavaVizar == 0) {
        deckStatus = DeckStatusType::Logar;
        ShowButton(kCaptionLogar, kLogarColor, true);
    } else {
        ShowButton(kCaptionUnavailable, kLogarColor, false);
    }
    if (Engine::Image* background = imageBackground.Get()) {
        background->sprite = info.onlyVip ? spriteDeckPremium : spriteDeckNotPremium;
    }
}

void ItemDeck::ShowProgress(std::uint64_t received, std::uint64_t expected) {
    ShowButtonInsteadOfProgress(false);
    if (DeckProgress* progress = deckProgress.Get()) progress->Show(received, expected);
}

void ItemDeck::ShowButtonInsteadOfProgress(bool button) {
    if (Engine::Button* jogar = btJogar.Get()) jogar->view().SetActive(button);
    if (DeckProgress* progress = deckProgress.Get()) progress->view().SetActive(!button);
}

void ItemDeck::ShowButton(const char* caption, Engine::Color color, bool usable) {
    if (Engine::Text* text = btJogarText.Get()) text->text = caption;
    if (Engine::Button* button = btJogar.Get()) {
        button->interactable = usable;
        button->view().color = color;
    }
}

void ItemDeck::OnClick() {
    ScreenMyDecks* screen = screenMyDecks.Get();
    switch (deckStatus) {
    case DeckStatusType::Jogar: {
        const Deck* deck = screen != nullptr ? screen->FindLoadedDeck(currentDeckId) : nullptr;
        if (deck == nullptr) {
            Platform::Log::ScreenError("ItemDeck", "the deck " + std::to_string(currentDeckId) + " is not loaded");
            return;
        }
        // A copy: a subscriber may start a new run, which replaces the screen's decks.
        const Deck chosen = *deck;
        screen->deckChosen.Invoke(chosen);
        return;
    }
    case DeckStatusType::Logar:
        if (screen != nullptr) screen->ShowLoginPanel();
        return;
    default:
        Platform::Log::Error(kStatusError);
    }
}

} // namespace Tavo::Ludara
