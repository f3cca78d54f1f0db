#pragma once
// A load generator of blocking loopback connections: each connection sends one request, reads
// the whole answer, and again, until the time is up; a server that closes after an answer (an
// HTTP/1.0 server) is reconnected, and the reconnection counts in that request's latency.

#include <chrono>
#include <cstdint>
#include <string>

namespace ServerBench {

struct LoadFigures {
    std::uint64_t requests = 0;
    std::uint64_t failures = 0;
    double seconds = 0;
    double p50Ms = 0;
    double p99Ms = 0;

    double PerSecond() const { return seconds > 0 ? static_cast<double>(requests) / seconds : 0; }
};

// As many open descriptors as the system allows this process (thousands of connections).
void RaiseDescriptorLimit();

// A blocking loopback connection with TCP_NODELAY, or -1.
int Connect(std::uint16_t port);
// False once the peer no longer takes bytes.
bool SendAll(int fd, const std::string& bytes);

LoadFigures RunLoad(std::uint16_t port, const std::string& request, int connections, std::chrono::milliseconds duration);

// One fresh connection, one request, its answer: the time it took in milliseconds, or a negative
// value when it failed.
double OneRequestMs(std::uint16_t port, const std::string& request);

// A connection that stays open (for the idle-connection figure); -1 when it cannot connect.
int OpenIdle(std::uint16_t port, const std::string& firstRequest);

} // namespace ServerBench
