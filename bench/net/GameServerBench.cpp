// The game server's figures, over loopback:
//  1. the "ping" extension round trip, p50 and p99, beside a raw Asio echo of a frame of the same
//     size measured in the same run (the ratio is the figure), and the same round trip through
//     the client object (network thread, event queue, ProcessEvents);
//  2. N idle logged-in sessions (default 20000) held by one server thread in a child process:
//     its memory per session, and a new client's ping round trip while the N sessions ping
//     every 3 s.
// Usage: game_server_bench [sessions]   (run the release build; raises its descriptor limit)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>

#include "net/client/GameClient.h"
#include "net/wire/FrameCodec.h"
#include "platform/core/Log.h"
#include "server/game/GameServer.h"

namespace {

namespace net = boost::asio;
using net::ip::tcp;
using Clock = std::chrono::steady_clock;
using Tavo::Wire::Object;
using namespace Tavo::Ludara::Server;

constexpr int kRoundTrips = 20000;

std::vector<ZoneConfig> BenchZones() {
    ZoneConfig zone{"Ludara", [](const LoginRequest& request) -> std::variant<LoginAccepted, LoginRefused> {
                        return LoginAccepted{request.user, Object{{"avatar", 1}}};
                    },
                    {"avatar"}, {}, {}, {}};
    return {zone};
}

const std::string kPingFrame =
    Tavo::Wire::EncodeFrame(Object{{"k", "ext"}, {"cmd", "ping"}, {"room", nullptr}, {"params", Object{}}});

std::string LoginFrame(const std::string& user) {
    return Tavo::Wire::EncodeFrame(
        Object{{"k", "login"}, {"zone", "Ludara"}, {"user", user}, {"pass", ""}, {"params", Object{}}});
}

// Reads one whole frame (header and payload) from a blocking socket.
std::string ReadFrame(tcp::socket& socket) {
    std::array<unsigned char, 4> header{};
    net::read(socket, net::buffer(header));
    const std::uint32_t length = header[0] << 24 | header[1] << 16 | header[2] << 8 | header[3];
    std::string payload(length, '\0');
    net::read(socket, net::buffer(payload));
    return payload;
}

struct Percentiles {
    double p50 = 0;
    double p99 = 0;
};

Percentiles Measure(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[micros.size() * 99 / 100]};
}

Percentiles RoundTrips(tcp::socket& socket, const std::string& frame, int count) {
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        net::write(socket, net::buffer(frame));
        ReadFrame(socket);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return Measure(std::move(micros));
}

tcp::socket Connect(net::io_context& io, std::uint16_t port) {
    tcp::socket socket(io);
    socket.connect({net::ip::address_v4::loopback(), port});
    socket.set_option(tcp::no_delay(true));
    return socket;
}

// The baseline: a thread that echoes whole frames back, on plain Asio sockets.
class RawEcho {
public:
    RawEcho() : acceptor_(io_, {net::ip::address_v4::loopback(), 0}) {
        thread_ = std::thread([this] {
            tcp::socket socket(io_);
            acceptor_.accept(socket);
            socket.set_option(tcp::no_delay(true));
            boost::system::error_code error;
            for (;;) {
                std::array<unsigned char, 4> header{};
                net::read(socket, net::buffer(header), error);
                if (error) return;
                const std::uint32_t length = header[0] << 24 | header[1] << 16 | header[2] << 8 | header[3];
                std::string payload(length, '\0');
                net::read(socket, net::buffer(payload), error);
                if (error) return;
                const std::array<net::const_buffer, 2> reply{net::buffer(header), net::buffer(payload)};
                net::write(socket, reply, error);
                if (error) return;
            }
        });
    }
    ~RawEcho() { thread_.join(); }
    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

private:
    net::io_context io_;
    tcp::acceptor acceptor_;
    std::thread thread_;
};

void RoundTripFigures() {
    GameServer server(BenchZones());
    std::string error;
    if (!server.Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
    server.Start();
    net::io_context io;
    Percentiles ping;
    {
        tcp::socket socket = Connect(io, server.Port());
        net::write(socket, net::buffer(LoginFrame("bench")));
        ReadFrame(socket);
        RoundTrips(socket, kPingFrame, 2000);  // warm-up
        ping = RoundTrips(socket, kPingFrame, kRoundTrips);
    }
    Percentiles echo;
    {
        RawEcho raw;
        tcp::socket socket = Connect(io, raw.port());
        RoundTrips(socket, kPingFrame, 2000);
        echo = RoundTrips(socket, kPingFrame, kRoundTrips);
    }
    std::vector<double> micros;
    {
        Tavo::Net::GameClient client;
        bool answered = false;
        client.AddEventListener(Tavo::Net::EventType::ExtensionResponse, [&](const auto&) { answered = true; });
        client.AddEventListener(Tavo::Net::EventType::Login, [&](const auto&) { answered = true; });
        client.AddEventListener(Tavo::Net::EventType::Connection,
                                [&](const auto&) { client.Login("client", "", "Ludara", {}); });
        const auto wait = [&] {
            while (!answered) client.ProcessEvents();
            answered = false;
        };
        client.Connect("127.0.0.1", server.Port());
        wait();
        for (int i = 0; i < kRoundTrips; ++i) {
            const auto start = Clock::now();
            client.SendExtension("ping", std::nullopt, {});
            wait();
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    const Percentiles viaClient = Measure(std::move(micros));
    server.Stop();
    std::printf("frame of %zu bytes, %d round trips each\n", kPingFrame.size(), kRoundTrips);
    std::printf("  raw Asio echo          p50 %7.1f us   p99 %7.1f us\n", echo.p50, echo.p99);
    std::printf("  server \"ping\"          p50 %7.1f us   p99 %7.1f us   ratio p50 %.2fx  p99 %.2fx\n", ping.p50,
                ping.p99, ping.p50 / echo.p50, ping.p99 / echo.p99);
    std::printf("  through the client obj p50 %7.1f us   p99 %7.1f us\n", viaClient.p50, viaClient.p99);
}

long RssKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// The child: one server thread until SIGTERM; its port goes up the pipe.
[[noreturn]] void ServeInChild(int pipeOut, std::size_t sessions) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    GameServerOptions options;
    options.maxSessions = sessions + 16;
    GameServer server(BenchZones(), options);
    std::string error;
    if (!server.Bind("127.0.0.1", 0, error)) _exit(1);
    server.Start();
    const std::uint16_t port = server.Port();
    if (write(pipeOut, &port, sizeof port) != sizeof port) _exit(1);
    int signal = 0;
    sigwait(&stop, &signal);
    server.Stop();
    _exit(0);
}

// N logged-in sessions on one io thread of this process, each pinging every 3 s from a random
// phase, reading and dropping whatever the server answers.
class IdleCrowd {
public:
    IdleCrowd(std::uint16_t port, std::size_t count) {
        std::mt19937 random(7);
        for (std::size_t i = 0; i < count; ++i) {
            auto member = std::make_shared<Member>(io_);
            member->socket.connect({net::ip::address_v4::loopback(), port});
            const std::string login = LoginFrame("idle" + std::to_string(i));
            net::write(member->socket, net::buffer(login));
            ReadFrame(member->socket);
            member->Read();
            member->Ping(std::chrono::milliseconds(random() % 3000));
            members_.push_back(member);
        }
        thread_ = std::thread([this] { io_.run(); });
    }
    ~IdleCrowd() {
        io_.stop();
        thread_.join();
    }

private:
    struct Member : std::enable_shared_from_this<Member> {
        tcp::socket socket;
        net::steady_timer timer;
        std::array<char, 512> buffer{};
        explicit Member(net::io_context& io) : socket(io), timer(io) {}
        void Read() {
            socket.async_read_some(net::buffer(buffer), [self = shared_from_this()](auto error, std::size_t) {
                if (!error) self->Read();
            });
        }
        void Ping(std::chrono::milliseconds after) {
            timer.expires_after(after);
            timer.async_wait([self = shared_from_this()](auto error) {
                if (error) return;
                net::async_write(self->socket, net::buffer(kPingFrame), [](auto, std::size_t) {});
                self->Ping(std::chrono::milliseconds(3000));
            });
        }
    };
    net::io_context io_;
    std::vector<std::shared_ptr<Member>> members_;
    std::thread thread_;
};

void RaiseDescriptorLimit(std::size_t needed) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= needed) return;
    const rlim_t hard = limit.rlim_max;
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, needed);
    limit.rlim_max = std::max(limit.rlim_max, limit.rlim_cur);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        std::fprintf(stderr, "cannot raise the descriptor limit to %zu (the hard limit is %llu); run with fewer sessions\n",
                     needed, static_cast<unsigned long long>(hard));
        std::exit(1);
    }
}

void IdleSessionFigures(std::size_t sessions) {
    RaiseDescriptorLimit(sessions + 64);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child == 0) ServeInChild(pipeEnds[1], sessions);
    std::uint16_t port = 0;
    if (read(pipeEnds[0], &port, sizeof port) != sizeof port) throw std::runtime_error("no port from the server");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long before = RssKilobytes(child);
    const auto start = Clock::now();
    {
        IdleCrowd crowd(port, sessions);
        const double loginSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::seconds(4));  // every session has pinged once
        const long after = RssKilobytes(child);
        net::io_context io;
        tcp::socket probe = Connect(io, port);
        net::write(probe, net::buffer(LoginFrame("probe")));
        ReadFrame(probe);
        // 3000 pings at about 1 ms apart: the probe's round trips spread over the crowd's 3 s cycle.
        std::vector<double> micros;
        for (int i = 0; i < 3000; ++i) {
            const auto sent = Clock::now();
            net::write(probe, net::buffer(kPingFrame));
            ReadFrame(probe);
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
            std::this_thread::sleep_for(std::chrono::microseconds(1000));
        }
        const Percentiles latency = Measure(std::move(micros));
        std::printf("%zu idle logged-in sessions on one server thread (logged in within %.1f s)\n", sessions,
                    loginSeconds);
        std::printf("  server RSS %.1f MB before, %.1f MB after: %.2f KB per session\n", before / 1024.0,
                    after / 1024.0, static_cast<double>(after - before) / static_cast<double>(sessions));
        std::printf("  a new client's ping while they ping every 3 s: p50 %.1f us   p99 %.1f us\n", latency.p50,
                    latency.p99);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t sessions = argc > 1 ? std::stoul(argv[1]) : 20000;
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    // Before any thread: the child of the fork must start from a single-threaded process.
    IdleSessionFigures(sessions);
    RoundTripFigures();
    return 0;
}
