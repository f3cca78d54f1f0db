#pragma once
// The mode-choice scene on the headless presentation layer at 1920×1080, in a fresh data folder
// with the settings, push service and run-wide counters of a client that has just started. The
// scenes the screen leads to ("GameLocal", "Login") are registered as empty scenes that note
// their loads, so a test sees where the screen went and what it left for the next scene.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/globals/Globals.h"
#include "app/push/OneSignalManager.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/ClientSettings.h"
#include "engine/render/PresentationFixture.h"
#include "local/choose/ChooseMode.h"
#include "local/choose/ChooseModeScene.h"
#include "local/choose/SelectPlayer.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/game/Loader.h"
#include "local/game/LocalGameController.h"
#include "local/game/LocalMatchRandom.h"
#include "platform/core/AssetFolder.h"
#include "platform/push/LocalPushService.h"
#include "platform/storage/TempDataFolder.h"

namespace ChooseTesting {

using Tavo::Ludara::ChooseMode;
using Tavo::Ludara::SelectPlayer;

class ChooseModeTest : public EngineTesting::PresentationTest {
public:
    StorageTest::TempDataFolder dataFolder;
    std::shared_ptr<Platform::LocalPushService> push = std::make_shared<Platform::LocalPushService>();
    std::vector<std::string> scenesBuilt;
    Tavo::Ludara::ClientSettings settings;

    static constexpr const char* kPushAppId = "5b0c1a8e-2f6d-4c3b-9e7a-1d2f3a4b5c6d";

    ChooseModeTest() {
        target->Resize(1920, 1080);
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        Platform::PushService::Install(push);
        ResetRun();
        settings.pushAppId = kPushAppId;
        // Nothing listens there: the deck list finds no host at once and keeps to what is stored.
        settings.deckHostUrl = "http://127.0.0.1:9/";
        Tavo::Ludara::ClientSettings::SetCurrent(settings);
        Tavo::Ludara::ChooseModeScene::Register(runtime);
        for (const char* name : {Tavo::Ludara::LocalGameController::kSceneName, ChooseMode::kLoginScene}) {
            runtime.scenes().Register(name, [this, name](Engine::View&) { scenesBuilt.push_back(name); });
        }
    }
    ~ChooseModeTest() override {
        ResetRun();
        Platform::PushService::Install(nullptr);
        Tavo::Ludara::ClientSettings::SetCurrent({});
    }

    // What lives for the whole run of the client starts over.
    static void ResetRun() {
        SelectPlayer::ResetSharedColors();
        ChooseMode::ResetCheatTaps();
        Kelto::OneSignalManager::Initialized = false;
        Tavo::Ludara::Globals::triedToGetVersionController = false;
    }

    void UseSettings(const Tavo::Ludara::ClientSettings& changed) {
        settings = changed;
        Tavo::Ludara::ClientSettings::SetCurrent(settings);
    }

    // Loads the scene and runs its first frames (the screen and its entries start).
    ChooseMode& OpenScene() {
        runtime.scenes().Load(ChooseMode::kSceneName);
        Frame(2);
        screen = runtime.FindObjectOfType<ChooseMode>();
        if (screen == nullptr) throw std::runtime_error("the scene has no mode-choice screen");
        return *screen;
    }

    std::vector<SelectPlayer*> Entries() const {
        std::vector<SelectPlayer*> entries;
        Engine::View& container = *screen->playersContainer.Get();
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            if (auto* entry = container.GetChild(i).GetComponent<SelectPlayer>()) entries.push_back(entry);
        }
        return entries;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (SelectPlayer* entry : Entries()) names.push_back(entry->Name());
        return names;
    }

    Engine::View& Named(const std::string& name, Engine::View* within = nullptr) {
        Engine::View* found = within != nullptr ? within->FindDescendant(name) : runtime.Find(name);
        if (found == nullptr) throw std::runtime_error("no view named " + name);
        return *found;
    }
    void TapNamed(const std::string& name, Engine::View* within = nullptr) {
        Tap(Named(name, within));
        Frame();
    }

    // A deck of `cards` cards numbered from 100.
    static Tavo::Ludara::Deck MakeDeck(int cards) {
        Tavo::Ludara::Deck deck{7, "Baralho de teste", {}};
        for (int i = 0; i < cards; ++i) {
            deck.cards.push_back({100 + i, 7, 1 + i % 4, {"RESPOSTA " + std::to_string(i)}, {"dica 1", "dica 2"}});
        }
        return deck;
    }

    // Through the modes and the deck list to the players panel, the way a player gets there.
    void ReachPlayersPanel(const Tavo::Ludara::Deck& deck) {
        TapNamed("btLocal");
        screen->screenMyDecks->deckChosen.Invoke(deck);
        Frame(2);
    }

    std::vector<Tavo::Ludara::Loader*> Loaders() { return runtime.FindObjectsOfType<Tavo::Ludara::Loader>(); }

    ChooseMode* screen = nullptr;
};

} // namespace ChooseTesting
