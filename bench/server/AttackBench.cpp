// The real ludara-server under attack, as its own process: a normal client's catalogue requests
// (p50/p99, kept-alive and on fresh connections) alone, then while 200 slow connections send one
// header line a second (reconnecting whenever the server closes them) and 8 clients send header
// bombs of 3,000,000 "a:b" fields (15 MB) one after the other; the server's peak memory (VmHWM)
// and its log's growth.   server_attack_bench [CONTENT_DIR] [SECONDS] [SERVER_BINARY]
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "LoadClient.h"

namespace {

using namespace std::chrono_literals;
using ServerBench::LoadFigures;

constexpr int kSlowConnections = 200;
constexpr int kBombers = 8;
constexpr int kBombFields = 3'000'000;
// No Connection header is sent, so under HTTP/1.1 the connection stays usable for the next
// request.
const std::string kCatalogue = "GET /decks/info HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Shared by main and the attacker threads, hence the atomics. Main sets stop, joins the threads
// and only then reads the counters, so the printed totals are final.
struct Attack {
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> slowReconnects{0};
    std::atomic<std::uint64_t> bombs{0};
    std::atomic<std::uint64_t> bombsRefused{0};
};

// The zeroed address asks for port 0, so the kernel picks an unused port and getsockname reads it
// back. The probe is closed before returning so that the server process can bind the number
// itself.
std::uint16_t FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Forks, turns the child into the server, then polls with real requests so that measuring starts
// once the catalogue is being served. It is called before main starts any thread, so the fork
// copies a single-threaded process.
pid_t StartServer(const char* binary, const std::filesystem::path& content, const std::filesystem::path& data, std::uint16_t port) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string http = "127.0.0.1:" + std::to_string(port);
        const std::string decks = content.string();
        const std::string folder = data.string();
        const std::string log = (data / "server.log").string();
        execl(binary, binary, "--http", http.c_str(), "--game", "127.0.0.1:0", "--decks",
              decks.c_str(), "--data", folder.c_str(), "--log", log.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit ends the child without flushing stdio buffers
        // copied from the parent or running on into main's code.
        _exit(127);
    }
    // OneRequestMs is negative until an answer arrives; 400 tries make about 10 s of sleeping at
    // most.
    for (int i = 0; i < 400 && ServerBench::OneRequestMs(port, kCatalogue) < 0; ++i) std::this_thread::sleep_for(25ms);
    return pid;
}

// "VmHWM" (peak) or "VmRSS" (now) of the process, in MiB.
double MemoryMib(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes the field name match exactly. The kernel gives the number in kB, and
        // stod skips the leading blanks and stops at the unit: 51200 kB becomes 50.
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return -1;
}

void Report(const char* what, const LoadFigures& figures) {
    std::printf("%-40s %8.0f req/s  p50 %8.3f ms  p99 %8.3f ms  (%llu requests, %llu failed)\n", what,
                figures.PerSecond(), figures.p50Ms, figures.p99Ms, static_cast<unsigned long long>(figures.requests),
                static_cast<unsigned long long>(figures.failures));
}

// Fresh connections one after the other, each one request: p50, p99 and failures.
void ReportFresh(const char* what, std::uint16_t port, int count) {
    std::vector<double> times;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const double ms = ServerBench::OneRequestMs(port, kCatalogue);
        if (ms < 0) {
            ++failed;
        } else {
            times.push_back(ms);
        }
    }
    std::sort(times.begin(), times.end());
    // Truncates to an index in the sorted times: with 500 successes p50 is times[249] (0.5 * 499 =
    // 249.5) and p99 is times[494]. Failed requests have no time here.
    const auto at = [&](double share) { return times.empty() ? -1.0 : times[static_cast<std::size_t>(share * (times.size() - 1))]; };
    std::printf("%-40s p50 %8.3f ms  p99 %8.3f ms  worst %8.3f ms  (%d requests, %d failed)\n", what, at(0.5), at(0.99),
                times.empty() ? -1.0 : times.back(), count, failed);
}

// Each slow connection sends one more header line a second; one the server closed is replaced.
void RunSlowClients(std::uint16_t port, Attack& attack) {
    // -1 marks a slot without a connection, so the first pass tries to open all of them.
    std::vector<int> fds(kSlowConnections, -1);
    while (!attack.stop) {
        for (int& fd : fds) {
            // MSG_DONTWAIT keeps one stalled connection from holding up the others, and
            // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end
            // the bench.
            if (fd >= 0 && ::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL | MSG_DONTWAIT) <= 0) {
                ::close(fd);
                fd = -1;
                ++attack.slowReconnects;
            }
            if (fd < 0 && (fd = ServerBench::Connect(port)) >= 0) {
                // No blank line follows these headers, so the request stays unfinished and the
                // server goes on waiting for its end.
                ServerBench::SendAll(fd, "GET /decks/info HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            }
        }
        // The second is slept in tenths so that a stop is noticed within about 100 ms.
        for (int i = 0; i < 10 && !attack.stop; ++i) std::this_thread::sleep_for(100ms);
    }
    for (const int fd : fds) {
        if (fd >= 0) ::close(fd);
    }
}

void RunBomber(std::uint16_t port, const std::string& bomb, Attack& attack) {
    while (!attack.stop) {
        const int fd = ServerBench::Connect(port);
        if (fd < 0) continue;
        // The result is not checked, because the server may answer and close before it has taken
        // every byte, and that answer is still read below.
        ServerBench::SendAll(fd, bomb);
        char answer[64] = {};
        // One byte is held back so that the zeroed buffer stays terminated and can be turned into
        // a string; only its first 12 characters are compared.
        const ssize_t got = ::recv(fd, answer, sizeof answer - 1, 0);
        ++attack.bombs;
        if (got > 0 && std::string(answer).rfind("HTTP/1.1 431", 0) == 0) ++attack.bombsRefused;
        ::close(fd);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path content = argc > 1 ? argv[1] : LUDARA_CONTENT_DIR;
    const std::chrono::seconds duration(argc > 2 ? std::stoi(argv[2]) : 20);
    if (!std::filesystem::exists(content / "decks/info")) {
        std::cerr << "no catalogue at " << (content / "decks/info") << " (build ludara_content first)\n";
        return 1;
    }
    // Done before the fork, because the server inherits the raised limit.
    ServerBench::RaiseDescriptorLimit();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("ludara-attack-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    const std::uint16_t port = FreePort();
    const pid_t server = StartServer(argc > 3 ? argv[3] : LUDARA_SERVER_BINARY, content, data, port);

    std::printf("ludara-server on port %u, %lld s under attack\n", port, static_cast<long long>(duration.count()));
    const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(duration) / 4;
    Report("catalogue, kept-alive, alone", ServerBench::RunLoad(port, kCatalogue, 1, quiet));
    ReportFresh("catalogue, fresh connections, alone", port, 500);
    std::printf("server memory alone: peak %.1f MiB, now %.1f MiB\n", MemoryMib(server, "VmHWM"),
                MemoryMib(server, "VmRSS"));

    std::string bomb = "GET /decks/info HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Each field is 5 bytes with its line end, so the text takes 43 + 15,000,000 + 2 bytes and
    // grows without reallocating.
    bomb.reserve(bomb.size() + kBombFields * 5 + 2);
    for (int i = 0; i < kBombFields; ++i) bomb += "a:b\r\n";
    bomb += "\r\n";
    Attack attack;
    std::vector<std::thread> attackers;
    // The threads hold references to port, bomb and attack, which are locals of main, so they must
    // be joined before main returns.
    attackers.emplace_back([&] { RunSlowClients(port, attack); });
    for (int i = 0; i < kBombers; ++i) attackers.emplace_back([&] { RunBomber(port, bomb, attack); });
    std::this_thread::sleep_for(2s);  // every slow connection open, the bombs flowing

    const auto half = std::chrono::duration_cast<std::chrono::milliseconds>(duration) / 2;
    Report("catalogue, kept-alive, under attack", ServerBench::RunLoad(port, kCatalogue, 1, half));
    ReportFresh("catalogue, fresh connections, under attack", port, 500);
    std::this_thread::sleep_for(half);
    attack.stop = true;
    for (std::thread& thread : attackers) thread.join();

    std::printf("attack: %d slow connections (%llu closed by the server and reopened), %d bombers sent %llu bombs "
                "(%llu answered 431)\n",
                kSlowConnections, static_cast<unsigned long long>(attack.slowReconnects.load()), kBombers,
                static_cast<unsigned long long>(attack.bombs.load()),
                static_cast<unsigned long long>(attack.bombsRefused.load()));
    // Read while the server still runs, because its memory figures in /proc go away with the
    // process.
    std::printf("server memory: peak %.1f MiB, now %.1f MiB; log %.1f KiB\n", MemoryMib(server, "VmHWM"),
                MemoryMib(server, "VmRSS"),
                static_cast<double>(std::filesystem::file_size(data / "server.log")) / 1024.0);

    kill(server, SIGTERM);
    // Waits until the server has exited, so that it no longer writes to the data folder when that
    // is removed.
    waitpid(server, nullptr, 0);
    std::filesystem::remove_all(data);
    return 0;
}
