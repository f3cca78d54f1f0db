#include "server/app/ServerRun.h"

#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "server/app/AccountStack.h"
#include "server/app/AccountWallet.h"
#include "server/app/SessionLogin.h"
#include "server/app/StopSignals.h"
#include "server/avatars/AvatarStorage.h"
#include "server/decks/DeckHost.h"
#include "server/decks/ServedFolder.h"
#include "server/game/GameServer.h"
#include "server/game/LudaraZones.h"
#include "server/game/bots/Bot.h"
#include "server/game/lobby/Lobby.h"
#include "server/game/match/DeckCards.h"
#include "server/game/match/MatchLatency.h"
#include "server/http/HttpService.h"
#include "server/web/AnalyticsApi.h"
#include "server/web/PublicAddress.h"
#include "server/web/WebApi.h"

namespace Tavo::Ludara::Server {
namespace {

// Rotated log files kept beside the current one.
constexpr int kKeptLogFiles = 3;

std::string HostPort(const std::string& host, std::uint16_t port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// A wildcard address cannot be reached as such; links then name this machine by its host name.
std::string ReachableHost(const std::string& host) {
    if (host != "0.0.0.0" && host != "::") return host;
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "127.0.0.1";
    Platform::Log::Warning("listening on every address without --public-url: links in e-mails name this machine as " +
                           std::string(name));
    return name;
}

PublicAddresses Addresses(const ServerOptions& options, std::uint16_t port) {
    PublicAddresses addresses;
    addresses.webBase = options.accounts.publicUrl;
    addresses.fallbackBase = HttpBaseUrl(ReachableHost(options.http.host), port);
    if (options.publicGame) addresses.game = GameAddress{options.publicGame->host, options.publicGame->port};
    return addresses;
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

} // namespace

int RunServer(const ServerOptions& options, std::ostream& out, std::ostream& err) {
    if (options.logFile) {
        if (!Platform::Log::OpenFile(*options.logFile)) {
            err << "ludara-server: cannot open the log file " << options.logFile->string() << '\n';
            return 1;
        }
        Platform::Log::SetFileRotation(options.logMaxBytes, kKeptLogFiles);
        Platform::Log::SetEchoToStderr(false);
    }
    std::string error;
    std::optional<ServedFolder> decks = ServedFolder::Open(options.decksFolder, error);
    if (!decks) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    const std::string decksRoot = decks->Root().string();

    // Before any thread exists, so that every thread leaves the stop signals to Wait.
    const StopSignals signals;
    // Declared before the service, so that they outlive the service's threads.
    std::unique_ptr<AccountStack> accounts;
    std::optional<WebApi> web;
    std::optional<AnalyticsApi> analytics;
    HttpService http;
    if (!http.Bind(options.http.host, options.http.port, error)) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    PublicAddresses addresses = Addresses(options, http.Port());
    accounts = AccountStack::Open(options.accounts, addresses.LinkBase(), error);
    if (!accounts) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    // After the accounts, which make the data folder (readable by its owner only).
    const std::optional<AvatarStorage> avatars =
        AvatarStorage::Open(options.accounts.dataFolder, AvatarStorage::DefaultSeedFolder(), error);
    if (!avatars) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    try {
        analytics.emplace(options.accounts.dataFolder);
    } catch (const StoreError& failure) {
        err << "ludara-server: " << failure.what() << '\n';
        return 1;
    }
    GameServerOptions gameOptions;
    gameOptions.maxSessions = options.maxSessions;
    // Declared before the game server, which must stop before they go.
    AccountWallet wallet(accounts->Accounts());
    SteadyLobbyTimer lobbyTimer;
    DeckCards cards(decks->Root());
    cards.Current();  // read now, so that the log tells how many cards the matches deal
    MatchLatency matchLatency;
    LobbyMatches matches;
    matches.referee = options.referee;
    matches.cards = [&cards] { return cards.Current(); };
    matches.latency = &matchLatency;
    matches.bots = Bot::Factory(BotPace{});
    // Still empty here: matches.recorder (the account database's record of a finished match).
    Lobby lobby(LobbyOptions{}, wallet, lobbyTimer, std::move(matches));
    GameServer game(
        LudaraZones(SessionTokenLogin(accounts->Accounts()), [&lobby](ZoneConfig& zone) { lobby.Equip(zone); }),
        gameOptions);
    if (!game.Bind(options.game.host, options.game.port, error)) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    addresses.gamePort = game.Port();
    const std::string url = HttpBaseUrl(options.http.host, http.Port());
    const std::string gameAddress = HostPort(options.game.host, game.Port());
    DeckHost(std::move(*decks)).Mount(http.Routes());
    avatars->Mount(http.Routes());
    web.emplace(accounts->Accounts(), addresses);
    web->Mount(http.Routes());
    analytics->Mount(http.Routes());
    http.Start();
    game.Start();
    out << "ludara-server listening on " << url << " serving " << decksRoot << '\n'
        << "ludara-server game server listening on " << gameAddress << std::endl;
    Platform::Log::Info("listening on " + url + ", deck host serving " + decksRoot + ", data in " +
                        options.accounts.dataFolder.string() + "; game server on " + gameAddress);

    const int signal = signals.Wait([&http] { return http.Running(); });
    if (signal == 0) {
        err << "ludara-server: the HTTP listener ended on its own\n";
        return 1;
    }
    Platform::Log::Info(std::string("stopping on ") + SignalName(signal));
    game.Stop();
    http.Stop();
    Platform::Log::Info("match requests answered: " + std::to_string(matchLatency.Count()) + ", 99% within " +
                        std::to_string(matchLatency.Percentile(0.99).count()) + " µs");
    return 0;
}

} // namespace Tavo::Ludara::Server
