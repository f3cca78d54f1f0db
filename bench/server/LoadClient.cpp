#include "LoadClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace ServerBench {
namespace {

using Clock = std::chrono::steady_clock;

// The name is passed with its colon, in any letter case. The scan starts at the first line break,
// which skips the status line; on the last line find gives npos and substr stops at the end of the
// head. Returns npos when the header is absent.
std::size_t HeaderValue(std::string_view head, std::string_view name) {
    for (std::size_t at = head.find("\r\n"); at != std::string_view::npos; at = head.find("\r\n", at + 2)) {
        const std::string_view line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
        if (line.size() > name.size() && std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return std::stoul(std::string(line.substr(name.size())));
        }
    }
    return std::string_view::npos;
}

// Reads one answer; false on failure. keepAlive tells whether the connection can be used again.
bool ReadAnswer(int fd, bool& keepAlive) {
    std::string received;
    char buffer[16 * 1024];
    std::size_t headEnd = std::string::npos;
    std::size_t total = std::string::npos;
    while (true) {
        if (headEnd == std::string::npos) {
            headEnd = received.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::string_view head(received.data(), headEnd);
                const std::size_t length = HeaderValue(head, "content-length:");
                // The first letter is left out so that both Connection and connection match.
                keepAlive = head.rfind("HTTP/1.1", 0) == 0 && head.find("onnection: close") == std::string_view::npos;
                // The 4 is the blank line's CRLF CRLF: a head of 100 bytes and a length of 50
                // complete the answer at 154 bytes.
                if (length != std::string_view::npos) total = headEnd + 4 + length;
            }
        }
        // Tested before recv, because on a kept-alive connection a further recv after a complete
        // answer would block.
        if (total != std::string::npos && received.size() >= total) return true;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0) {
            keepAlive = false;
            // Without a Content-Length the close itself ends the body. A close before the head is
            // complete, or inside a body of known length, is a failure.
            return headEnd != std::string::npos && total == std::string::npos;
        }
        if (n < 0) return false;
        received.append(buffer, static_cast<std::size_t>(n));
    }
}

// Reorders values. The rank is truncated and held to the last index: 5 values at 0.50 give index
// 2, the third smallest.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size()));
    const std::size_t index = std::min(values.size() - 1, rank);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

} // namespace

LoadFigures RunLoad(std::uint16_t port, const std::string& request, int connections, std::chrono::milliseconds duration) {
    std::mutex mutex;
    std::vector<double> latencies;
    LoadFigures figures;
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + duration;
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c) {
        threads.emplace_back([&] {
            std::vector<double> mine;
            std::uint64_t failures = 0;
            int fd = -1;
            // Checked only between requests, so one begun before the deadline still finishes and
            // counts. That is why seconds is measured after the joins, not copied from duration.
            while (Clock::now() < deadline) {
                const Clock::time_point begun = Clock::now();
                if (fd < 0) fd = Connect(port);
                bool keepAlive = false;
                if (fd < 0 || !SendAll(fd, request) || !ReadAnswer(fd, keepAlive)) {
                    ++failures;
                    // After a failed exchange the stream may hold half an answer, so the socket is
                    // dropped and the next round reconnects.
                    keepAlive = false;
                } else {
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
                }
                if (!keepAlive && fd >= 0) {
                    ::close(fd);
                    fd = -1;
                }
            }
            if (fd >= 0) ::close(fd);
            // Taken once per thread, at its end, so that threads do not wait for each other while
            // timing.
            const std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
            figures.failures += failures;
        });
    }
    for (std::thread& thread : threads) thread.join();
    figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.requests = latencies.size();
    figures.p50Ms = Percentile(latencies, 0.50);
    figures.p99Ms = Percentile(latencies, 0.99);
    return figures;
}

void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A process may raise its soft limit up to the hard one without privileges.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int Connect(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// send may take only part of the bytes, so each round resumes at the first unsent one.
bool SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

double OneRequestMs(std::uint16_t port, const std::string& request) {
    const Clock::time_point begun = Clock::now();
    const int fd = Connect(port);
    bool keepAlive = false;
    const bool ok = fd >= 0 && SendAll(fd, request) && ReadAnswer(fd, keepAlive);
    if (fd >= 0) ::close(fd);
    return ok ? std::chrono::duration<double, std::milli>(Clock::now() - begun).count() : -1;
}

// The caller owns the returned descriptor and must close it. A failed Connect skips the exchange
// and its -1 is returned.
int OpenIdle(std::uint16_t port, const std::string& firstRequest) {
    const int fd = Connect(port);
    bool keepAlive = false;
    if (fd >= 0 && (!SendAll(fd, firstRequest) || !ReadAnswer(fd, keepAlive))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace ServerBench
