// The HTTP side's figures on one socket thread (and one thread for the handlers that wait):
// token logins, version requests and the deck catalogue per second over 1, 16 and 64 kept-alive
// connections with p50/p99, beside python3's http.server serving the same catalogue in the same
// run; the Argon2 login cost on its own; and a new client's request while 1,000 idle connections
// are held open.   server_http_bench [CONTENT_DIR] [SECONDS_PER_RUN]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoadClient.h"
#include "platform/core/Log.h"
#include "server/accounts/AccountService.h"
#include "server/decks/DeckHost.h"
#include "server/http/HttpService.h"
#include "server/store/SqliteAccountStore.h"
#include "server/web/WebApi.h"

namespace {

using namespace Tavo::Ludara::Server;
using ServerBench::LoadFigures;

constexpr int kConnectionCounts[] = {1, 16, 64};
constexpr int kIdleConnections = 1000;

// Content-Length must be the body's exact size in bytes. Too small, and the rest of the body would
// be read as the next request on a kept-alive connection; too large, and the server would wait for
// more.
std::string Post(const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

const std::string kCatalogue = "GET /decks/info HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

void Report(const std::string& what, int connections, const LoadFigures& figures) {
    std::printf("%-28s %3d conn  %9.0f req/s  p50 %7.3f ms  p99 %7.3f ms  (%llu requests, %llu failed)\n",
                what.c_str(), connections, figures.PerSecond(), figures.p50Ms, figures.p99Ms,
                static_cast<unsigned long long>(figures.requests), static_cast<unsigned long long>(figures.failures));
}

// python3 -m http.server on a free port over the same folder; its pid and port.
pid_t StartPython(const std::filesystem::path& folder, std::uint16_t port) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string portText = std::to_string(port);
        // Python's server logs each request to stderr; sending both streams to /dev/null in the
        // child keeps that out of the printed figures.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        // execlp looks python3 up in PATH and returns only on failure, where _exit keeps the child
        // from running on as a second copy of the bench.
        execlp("python3", "python3", "-m", "http.server", portText.c_str(), "--bind", "127.0.0.1", "--directory",
               folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Polls until the first answered request, for at most 200 tries or about 5 s of sleeping.
    for (int i = 0; i < 200 && ServerBench::OneRequestMs(port, kCatalogue) < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return pid;
}

// Binding to port 0 leaves the choice to the system. The probe lives only as long as this
// function, leaving the number for the Python process to bind.
std::uint16_t FreePort() {
    HttpService probe;
    std::string error;
    probe.Bind("127.0.0.1", 0, error);
    return probe.Port();
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path content = argc > 1 ? argv[1] : LUDARA_CONTENT_DIR;
    const std::chrono::milliseconds duration(argc > 2 ? std::stoi(argv[2]) * 1000 : 2000);
    if (!std::filesystem::exists(content / "decks/info")) {
        std::cerr << "no catalogue at " << (content / "decks/info") << " (build ludara_content first)\n";
        return 1;
    }
    // The server runs inside this process, so each loopback connection takes two descriptors here:
    // the 1,000 idle ones alone need 2,000.
    ServerBench::RaiseDescriptorLimit();
    // The figures are of the server's work; the per-request log line goes nowhere here.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);

    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("ludara-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    SqliteAccountStore store(data / "accounts.db");
    const Mailer mailer(data / "outbox", "suporte@ludara.invalid");
    AccountService accounts(store, mailer, AccountPolicy{});
    accounts.AddAccount("bench", "bench@example.com", "segredo1", true);

    HttpLimits limits;
    // The idle connections must outlast the requests timed beside them, hence five minutes, and
    // the connection cap lies far above the 1,000 opened.
    limits.idleTime = std::chrono::minutes(5);
    limits.maxConnections = 20'000;
    HttpService http(limits, HttpThreads{1, 1});
    std::string error;
    // Binding comes before the addresses are filled in, because the fallback base contains the
    // port the system picked.
    if (!http.Bind("127.0.0.1", 0, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::string textError;
    DeckHost(*ServedFolder::Open(content, textError)).Mount(http.Routes());
    PublicAddresses addresses;
    addresses.fallbackBase = "http://127.0.0.1:" + std::to_string(http.Port()) + "/";
    WebApi web(accounts, addresses);
    web.Mount(http.Routes());
    http.Start();

    // One password login before the runs yields the token that every token login request then
    // repeats.
    const std::string token = accounts.Login("bench", "segredo1").token;
    const std::string tokenLogin = Post("/token/", R"({"AccessToken":")" + token + R"(","Versao":"4.0.0","Plataforma":1})");
    const std::string version = Post("/version/", R"({"isDev":false,"platform":3,"versionNumber":"4.0.0"})");

    std::printf("ludara-server HTTP side, 1 socket thread + 1 handler thread, %lld ms per run\n",
                static_cast<long long>(duration.count()));
    // Keeps each catalogue rate with its connection count, so that the Python runs below can be
    // compared like for like.
    std::vector<std::pair<int, double>> oursCatalogue;
    for (const int connections : kConnectionCounts) {
        Report("token login", connections, ServerBench::RunLoad(http.Port(), tokenLogin, connections, duration));
        Report("version", connections, ServerBench::RunLoad(http.Port(), version, connections, duration));
        const LoadFigures catalogue = ServerBench::RunLoad(http.Port(), kCatalogue, connections, duration);
        Report("deck catalogue", connections, catalogue);
        oursCatalogue.emplace_back(connections, catalogue.PerSecond());
    }

    // Python starts only after this server's load runs have ended, so the two are not under load
    // at the same time.
    const std::uint16_t pythonPort = FreePort();
    const pid_t python = StartPython(content, pythonPort);
    for (const auto& [connections, ours] : oursCatalogue) {
        const LoadFigures theirs = ServerBench::RunLoad(pythonPort, kCatalogue, connections, duration);
        Report("python3 http.server catalogue", connections, theirs);
        // For example, 30,000 against 1,500 req/s prints 20.0x; 0.0x means that Python answered
        // nothing.
        std::printf("%-28s %3d conn  ratio %.1fx\n", "  ours / python3", connections,
                    theirs.PerSecond() > 0 ? ours / theirs.PerSecond() : 0.0);
    }
    kill(python, SIGTERM);
    waitpid(python, nullptr, 0);

    const int logins = 10;
    const auto begun = std::chrono::steady_clock::now();
    // Calls the account service directly, one login after the other, so the mean holds no HTTP or
    // queueing time. At 50 ms each the line below would print 20 logins/s.
    for (int i = 0; i < logins; ++i) accounts.Login("bench", "segredo1");
    const double loginMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count() / logins;
    std::printf("password login (Argon2id m=64 MiB, t=3, p=1): %.1f ms each, %.1f logins/s per handler thread\n",
                loginMs, 1000.0 / loginMs);

    std::vector<int> idle;
    for (int i = 0; i < kIdleConnections; ++i) {
        // OpenIdle completes one request on each connection, so the server has already served
        // these connections before they fall idle.
        const int fd = ServerBench::OpenIdle(http.Port(), kCatalogue);
        if (fd >= 0) idle.push_back(fd);
    }
    std::vector<double> fresh;
    for (int i = 0; i < 50; ++i) fresh.push_back(ServerBench::OneRequestMs(http.Port(), kCatalogue));
    // Once sorted, index 50 / 2 = 25 gives the p50 and the last element the worst time.
    std::sort(fresh.begin(), fresh.end());
    std::printf("%zu idle kept-alive connections open (server counts %zu): a new client's catalogue request "
                "p50 %.3f ms, worst %.3f ms of %zu\n",
                idle.size(), http.OpenConnections(), fresh[fresh.size() / 2], fresh.back(), fresh.size());
    for (const int fd : idle) close(fd);

    // The server is stopped while the objects behind its routes still exist: web is declared after
    // http, so it is destroyed before it.
    http.Stop();
    std::filesystem::remove_all(data);
    return 0;
}
