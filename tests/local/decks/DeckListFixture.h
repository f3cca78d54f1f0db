#pragma once
// The deck list from its template on the real presentation layer, a fresh data folder per test,
// the deck host a real file host on loopback (or none), the waiting overlay from its template.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/globals/Globals.h"
#include "app/persistence/LogCapture.h"
#include "app/settings/ClientSettings.h"
#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/render/PresentationFixture.h"
#include "local/decks/DeckHost.h"
#include "local/decks/ItemDeck.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/decks/ScreenMyDecksTemplate.h"
#include "platform/storage/TempDataFolder.h"
#include "support/RealTimeFrames.h"

namespace DeckTesting {

using Tavo::Ludara::Deck;
using Tavo::Ludara::DeckInfo;
using Tavo::Ludara::ItemDeck;
using Tavo::Ludara::ScreenMyDecks;
using Tavo::Ludara::WaitingOverlay;

// A deck of `count` cards, each with one answer and three hints.
inline Deck MakeDeck(int id, const std::string& name, int count) {
    Deck deck{id, name, {}};
    for (int i = 1; i <= count; ++i) {
        deck.cards.push_back({id * 100 + i, id, i % 4 + 1, {"RESPOSTA " + std::to_string(i)},
                              {"Dica 1 de " + std::to_string(i), "Dica 2", "Dica 3"}});
    }
    return deck;
}

inline DeckInfo EntryOf(const Deck& deck, bool onlyVip = false) {
    return DeckInfo{deck.id, deck.name, static_cast<int>(deck.cards.size()), onlyVip};
}

class DeckListTest : public EngineTesting::PresentationTest {
public:
    // How long a run may take in real time before the test gives up: a guard against a hang.
    static constexpr std::chrono::seconds kPatience{30};

    StorageTest::TempDataFolder data;
    PersistenceTest::LogCapture log;
    DeckHost host;
    ScreenMyDecks* screen = nullptr;

    DeckListTest() {
        Tavo::Ludara::Globals::RestoreInitialState();
        UseHost(host.BaseUrl());
        Tavo::Ludara::WaitingOverlayTemplate::Register(runtime.templates());
        Tavo::Ludara::ScreenMyDecksTemplate::Register(runtime.templates());
    }
    ~DeckListTest() override {
        Tavo::Ludara::ClientSettings::SetCurrent({});
        Tavo::Ludara::Globals::RestoreInitialState();
    }

    static void UseHost(const std::string& baseUrl) {
        Tavo::Ludara::ClientSettings settings;
        settings.deckHostUrl = baseUrl;
        Tavo::Ludara::ClientSettings::SetCurrent(settings);
    }

    // Opens the screen; its first run starts in the first frame.
    ScreenMyDecks& Open() {
        if (screen != nullptr) runtime.Destroy(screen->view());
        Engine::View* root = runtime.templates().Create(Tavo::Ludara::ScreenMyDecksTemplate::kName);
        screen = root->GetComponent<ScreenMyDecks>();
        Frame();
        return *screen;
    }

    // Puts the decks on the host and lists them, each with its own card count.
    void PublishAll(const std::vector<Deck>& decks) {
        std::vector<DeckInfo> entries;
        for (const Deck& deck : decks) {
            host.WriteDeck(deck);
            entries.push_back(EntryOf(deck));
        }
        host.WriteCatalogue(entries);
    }

    // Closes the screen; its worker finishes the file writes in hand before it goes, so the
    // data folder then holds everything the run stored.
    void Close() {
        runtime.Destroy(screen->view());
        screen = nullptr;
        Frame();
    }

    static bool OverlayShown() { return WaitingOverlay::Shared().IsShown(); }

    bool Loading() const { return OverlayShown() || (screen != nullptr && screen->IsLoading()); }
    // Runs frames until the run has ended: its overlay gone, every deck settled.
    void FinishRun() {
        ASSERT_TRUE(TestSupport::FramesUntil([this] { Frame(); }, [this] { return !Loading(); }, kPatience))
            << "the catalogue run did not end";
        Frame();
    }
    ScreenMyDecks& OpenAndFinish() {
        Open();
        FinishRun();
        return *screen;
    }

    std::vector<ItemDeck*> Cards() const {
        std::vector<ItemDeck*> cards;
        Engine::View& content = *screen->scrollviewContent.Get();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            if (auto* card = content.GetChild(i).GetComponent<ItemDeck>(); card != nullptr && !card->IsDestroying()) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    ItemDeck* CardOf(int id) const {
        for (ItemDeck* card : Cards()) {
            if (card->currentDeckId == id) return card;
        }
        return nullptr;
    }
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const ItemDeck* card : Cards()) ids.push_back(card->currentDeckId);
        return ids;
    }
    std::vector<int> LoadedIds() const {
        std::vector<int> ids;
        for (const Deck& deck : screen->decks) ids.push_back(deck.id);
        return ids;
    }
    std::filesystem::path Stored(const std::string& name) const { return data.Path() / name; }
};

} // namespace DeckTesting
