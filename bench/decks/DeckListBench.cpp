// The deck list under load: 300 decks served by ludara-server on loopback, the list drawn on the
// software renderer at 1280×720 with the real templates. Prints, for a first start (every deck
// downloaded) and a second (every deck read from the device): when the catalogue was in, when
// the first cards were drawn, when every deck was settled, the longest frame meanwhile, then the
// time per frame while the list scrolls from end to end, and the peak memory of the process.
//
//   build/release/bench/decks/deck_list_bench [DECKS]
#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings/ClientSettings.h"
#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/render/SdlPresenter.h"
#include "engine/render/SurfaceTarget.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/decks/ScreenMyDecksTemplate.h"
#include "local/records/DeckNrbf.h"
#include "local/records/DecksInfo.h"
#include "platform/core/DataFolder.h"
#include "platform/json/JsonMapping.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Tavo::Ludara::Deck;
using Tavo::Ludara::DeckInfo;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::filesystem::path TempFolder(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
}

// `count` decks of 30 cards with twenty hints each, as the deck builder writes them.
void WriteDecks(const std::filesystem::path& root, int count) {
    std::filesystem::create_directories(root / "decks");
    Tavo::Ludara::DecksInfo catalogue;
    for (int id = 1; id <= count; ++id) {
        Deck deck{id, "Baralho " + std::to_string(id) + (id % 3 == 0 ? " de cidades do Brasil" : " de famosos"), {}};
        for (int c = 1; c <= 30; ++c) {
            std::vector<std::string> hints;
            for (int h = 1; h <= 20; ++h) hints.push_back("Dica " + std::to_string(h) + " da carta " + std::to_string(c));
            deck.cards.push_back({id * 100 + c, id, c % 4 + 1, {"RESPOSTA " + std::to_string(c)}, hints});
        }
        const auto bytes = Platform::Nrbf::Encode(deck);
        std::ofstream(root / "decks" / std::to_string(id), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        catalogue.decks.push_back(DeckInfo{id, deck.name, 30, id % 7 == 0});
    }
    std::ofstream(root / "decks" / "info") << Platform::Json::ToJson(catalogue);
}

// ludara-server on a free loopback port, stopped with SIGTERM when this goes.
class Server {
public:
    explicit Server(const std::filesystem::path& decks) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string folder = decks.string();
        const std::string log = (decks / "server.log").string();
        const char* argv[] = {LUDARA_SERVER, "--http", "127.0.0.1:0", "--decks", folder.c_str(), "--log", log.c_str(), nullptr};
        if (posix_spawn(&pid_, LUDARA_SERVER, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
            throw std::runtime_error("cannot start " LUDARA_SERVER);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        out_ = fdopen(pipeEnds[0], "r");
        char line[512];
        while (fgets(line, sizeof line, out_) != nullptr) {
            const std::string text = line;
            const std::size_t at = text.find("http://");
            if (text.rfind("ludara-server listening on ", 0) == 0 && at != std::string::npos) {
                url_ = text.substr(at, text.find(' ', at) - at);
                return;
            }
        }
        throw std::runtime_error("the server did not say where it listens");
    }
    ~Server() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        fclose(out_);
    }
    const std::string& Url() const { return url_; }

private:
    pid_t pid_ = 0;
    FILE* out_ = nullptr;
    std::string url_;
};

struct RunFigures {
    double catalogueIn = 0, firstCardsDrawn = 0, allSettled = 0, longestFrame = 0;
    int frames = 0;
};

std::size_t CardCount(Tavo::Ludara::ScreenMyDecks& screen) { return screen.scrollviewContent->ChildCount(); }

RunFigures OpenAndLoad(Engine::Runtime& runtime, std::size_t decks) {
    Tavo::Ludara::ScreenMyDecks* old = runtime.FindObjectOfType<Tavo::Ludara::ScreenMyDecks>();
    if (old != nullptr) runtime.Destroy(old->view());
    runtime.Frame();
    Engine::View* root = runtime.templates().Create(Tavo::Ludara::ScreenMyDecksTemplate::kName);
    auto& screen = *root->GetComponent<Tavo::Ludara::ScreenMyDecks>();
    RunFigures figures;
    const Clock::time_point start = Clock::now();
    bool catalogueIn = false;
    while (screen.decks.size() < decks || Tavo::Ludara::WaitingOverlay::Shared().IsShown()) {
        const Clock::time_point frameStart = Clock::now();
        runtime.Frame();
        const Clock::time_point frameEnd = Clock::now();
        figures.longestFrame = std::max(figures.longestFrame, Ms(frameEnd - frameStart));
        ++figures.frames;
        if (!catalogueIn && !Tavo::Ludara::WaitingOverlay::Shared().IsShown()) {
            catalogueIn = true;
            figures.catalogueIn = Ms(frameEnd - start);
        }
        if (figures.firstCardsDrawn == 0 && CardCount(screen) > 0) figures.firstCardsDrawn = Ms(frameEnd - start);
        if (Ms(frameEnd - start) > 60'000) throw std::runtime_error("the decks did not arrive within a minute");
        SDL_Delay(1);  // a window would wait for the display; the transfers go on meanwhile
    }
    figures.allSettled = Ms(Clock::now() - start);
    return figures;
}

struct ScrollFigures {
    double mean = 0, longest = 0;
};

ScrollFigures ScrollEndToEnd(Engine::Runtime& runtime, int frames) {
    auto& screen = *runtime.FindObjectOfType<Tavo::Ludara::ScreenMyDecks>();
    for (int i = 0; i < 120; ++i) runtime.Frame();  // anything left from loading settles
    ScrollFigures figures;
    double total = 0;
    for (int i = 0; i <= frames; ++i) {
        screen.scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(i) / static_cast<float>(frames));
        const Clock::time_point frameStart = Clock::now();
        runtime.Frame();
        const double spent = Ms(Clock::now() - frameStart);
        total += spent;
        figures.longest = std::max(figures.longest, spent);
    }
    figures.mean = total / (frames + 1);
    return figures;
}

void Print(const char* name, const RunFigures& run) {
    std::printf("%s: catalogue in %.0f ms, first cards drawn %.0f ms, all settled %.0f ms, longest frame %.1f ms (%d frames)\n",
                name, run.catalogueIn, run.firstCardsDrawn, run.allSettled, run.longestFrame, run.frames);
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::filesystem::path host = TempFolder("ludara-deckbench-host");
    const std::filesystem::path data = TempFolder("ludara-deckbench-data");
    WriteDecks(host, count);
    {
        const Server server(host);
        Platform::DataFolder::Set(data);
        Tavo::Ludara::ClientSettings settings;
        settings.deckHostUrl = server.Url();
        Tavo::Ludara::ClientSettings::SetCurrent(settings);

        SDL_InitSubSystem(SDL_INIT_EVENTS);
        auto target = Engine::SurfaceTarget::Create(1280, 720);
        auto runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::SimulatedClock>());
        auto presenter = std::make_unique<Engine::SdlPresenter>(*runtime, *target);
        Tavo::Ludara::WaitingOverlayTemplate::Register(runtime->templates());
        Tavo::Ludara::ScreenMyDecksTemplate::Register(runtime->templates());

        std::printf("%d decks from %s\n", count, server.Url().c_str());
        Print("first start (downloads)", OpenAndLoad(*runtime, static_cast<std::size_t>(count)));
        const ScrollFigures scroll = ScrollEndToEnd(*runtime, 600);
        std::printf("scrolling end to end: %.2f ms a frame, longest %.2f ms\n", scroll.mean, scroll.longest);
        Print("second start (stored)", OpenAndLoad(*runtime, static_cast<std::size_t>(count)));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak memory: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
        presenter.reset();
        runtime.reset();
        target.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    std::error_code ignored;
    std::filesystem::remove_all(host, ignored);
    std::filesystem::remove_all(data, ignored);
    return 0;
}
