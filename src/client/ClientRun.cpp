#include "client/ClientRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "account/login/LoginPanelTemplate.h"
#include "account/login/LoginScene.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/globals/LaunchAddress.h"
#include "online/menu/MainMenuScene.h"
#include "app/scenes/SceneNames.h"
#include "engine/automation/AutomatedRun.h"
#include "engine/automation/AutomationServer.h"
#include "engine/automation/CommandInbox.h"
#include "engine/automation/Driver.h"
#include "engine/automation/ScriptReader.h"
#include "engine/gallery/GalleryScene.h"
#include "engine/render/Application.h"
#include "engine/render/ClientHost.h"
#include "local/choose/ChooseModeScene.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/game/GameLocalScene.h"
#include "local/game/LocalGameController.h"
#include "local/game/LocalMatchLaunch.h"
#include "local/game/LocalMatchRandom.h"
#include "net/lobby/FriendsSFS.h"
#include "net/session/SFS.h"
#include "online/match/GameScene.h"
#include "online/match/LudaraSFS.h"
#include "online/rooms/WaitingRoomTemplates.h"
#include "ui/Palette.h"

namespace Tavo::Ludara {
namespace {

constexpr int kUsageError = 2;

int Usage(const std::string& message) {
    std::fprintf(stderr, "ludara: %s\n", message.c_str());
    return kUsageError;
}

void RegisterScenes(Engine::Runtime& runtime) {
    Engine::GalleryScene::Register(runtime);
    GameLocalScene::Register(runtime);
    ChooseModeScene::Register(runtime);
    LoginScene::Register(runtime);
    MainMenuScene::Register(runtime);
    GameScene::Register(runtime);
    ScreenMyDecks::makeLoginPanel = LoginPanelTemplate::Embed;
    // The main menu shows the waiting rooms by name; the sessions it connects are the game's.
    WaitingRoomTemplates::Register(runtime.templates());
    SFS::UseHandlers<LudaraSFS, FriendsSFS>();
}

// Without a display SDL falls back to an invisible window that runs at full speed for ever.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The scene to open first: the one asked for, else the mode choice.
std::string FirstScene(const ClientOptions& options) {
    if (options.firstScene) return *options.firstScene;
    if (options.localMatchDeck) return LocalGameController::kSceneName;
    if (options.gallery) return std::string(Engine::GalleryScene::kName);
    return SceneNames::kChooseMode;
}

// Feeds the inbox from the script and the port; a usage error's exit code when one is missing.
std::optional<int> OpenCommandSources(const ClientOptions& options, std::shared_ptr<Engine::Automation::CommandInbox> inbox,
                                      std::unique_ptr<Engine::Automation::AutomationServer>& server) {
    if (options.automationPort) {
        std::string error;
        server = Engine::Automation::AutomationServer::Start(*options.automationPort, inbox, error);
        if (!server) {
            std::fprintf(stderr, "ludara: %s\n", error.c_str());
            return 1;
        }
    }
    if (!options.scriptFile) return std::nullopt;
    if (*options.scriptFile == "-") {
        Engine::Automation::ReadScriptFromStdin(inbox);
        return std::nullopt;
    }
    std::string error;
    if (!Engine::Automation::ReadScriptFile(*options.scriptFile, *inbox, error)) return Usage(error);
    return std::nullopt;
}

// Read before any window opens: a file that is not a deck is refused with the reason.
bool ReadLocalMatchDeck(const std::filesystem::path& file, std::optional<Deck>& deck) {
    auto read = LocalMatchLaunch::ReadDeck(file);
    if (const auto* refused = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "ludara: %s\n", refused->c_str());
        return false;
    }
    deck = std::get<Deck>(std::move(read));
    return true;
}

// A window under automation: frames run on the real clock and the driver steps after each.
int RunWindowAutomated(Engine::ClientHost& client, Engine::Automation::CommandInbox& inbox, bool stopAtFailure) {
    Engine::Automation::Driver driver(client.runtime(), client.presenter(), stopAtFailure);
    client.SetAfterFrame([&] {
        while (auto line = inbox.TryPop()) driver.Submit(std::move(line->text), std::move(line->reply));
        driver.AfterFrame();
        if (driver.Finished() || (inbox.ClosedAndEmpty() && !driver.Busy() && !driver.HasQueued())) {
            Engine::Application::Quit();
        }
    });
    const int result = client.Run();
    return stopAtFailure && driver.failed() ? 1 : result;
}

} // namespace

int RunClient(const ClientOptions& options) {
    if (!options.headless && !HasDisplay()) {
        std::fprintf(stderr, "ludara: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                             "To run without one, add --headless and give it commands: --headless --script FILE\n"
                             "(see docs/automation.md), or --headless --screenshot FILE.png for a picture.\n");
        return 1;
    }
    if (options.scriptFile && *options.scriptFile != "-" && !std::filesystem::is_regular_file(*options.scriptFile)) {
        return Usage("no script file " + options.scriptFile->string());
    }
    std::optional<Deck> localDeck;
    if (options.localMatchDeck && !ReadLocalMatchDeck(*options.localMatchDeck, localDeck)) return 1;
    Engine::HostOptions host;
    host.headless = options.headless;
    host.width = options.width;
    host.height = options.height;
    host.headlessFrames = static_cast<std::uint64_t>(options.headlessFrames);
    host.screenshot = options.screenshotFile;
    host.clearColor = Palette::kNavy;
    auto client = Engine::ClientHost::Create(host);
    if (!client) {
        std::fprintf(stderr, "ludara: cannot open a window (is there a display?); --headless runs without one\n");
        return 1;
    }
    Engine::Runtime& runtime = client->runtime();
    RegisterScenes(runtime);
    LaunchAddress::url = options.openUrl;
    // Made at start so that the first scene's focus and pause are reported too.
    AnalyticsManager::Instance();
    if (options.seed) LocalMatchRandom::Seed(*options.seed);
    if (localDeck) LocalMatchLaunch::Prepare(std::move(*localDeck), options.localMatchPlayers);
    const std::string scene = FirstScene(options);
    if (!runtime.scenes().Has(scene)) return Usage("no scene named " + scene);
    runtime.scenes().Load(scene);
    if (!options.scriptFile && !options.automationPort) return client->Run();

    auto inbox = std::make_shared<Engine::Automation::CommandInbox>();
    std::unique_ptr<Engine::Automation::AutomationServer> server;
    if (const auto failed = OpenCommandSources(options, inbox, server)) return *failed;
    const bool stopAtFailure = options.scriptFile.has_value();
    if (!options.headless) return RunWindowAutomated(*client, *inbox, stopAtFailure);
    // The first scene is built by the first frame, before the first command looks at it.
    runtime.Frame();
    return Engine::Automation::RunAutomated(runtime, client->presenter(), *inbox, stopAtFailure);
}

} // namespace Tavo::Ludara
