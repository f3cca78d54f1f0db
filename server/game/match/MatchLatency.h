#pragma once
// How long the match rooms take to answer: for every request, the time from its arrival (a
// person's request reaching its room, a bot's request falling due) to the room's answers leaving.
// A fixed histogram, so a server hosting thousands of matches records every request in bounded
// memory; percentiles are read back to the bucket (10 µs below 1 ms, 1 ms up to 1 s).

#include <array>
#include <chrono>
#include <cstdint>

namespace Tavo::Ludara::Server {

class MatchLatency {
public:
    void Record(std::chrono::nanoseconds latency);
    std::uint64_t Count() const { return count_; }
    // The smallest bucket bound that at least `fraction` (0..1] of the requests stayed within;
    // zero before the first request. Past the last bucket: the largest latency seen.
    std::chrono::microseconds Percentile(double fraction) const;
    std::chrono::microseconds Max() const { return max_; }

private:
    static constexpr int kFineBuckets = 100;    // 0..1 ms by 10 µs
    static constexpr int kCoarseBuckets = 999;  // 1 ms..1 s by 1 ms
    static std::chrono::microseconds UpperBound(int bucket);

    std::array<std::uint64_t, kFineBuckets + kCoarseBuckets + 1> buckets_{};
    std::uint64_t count_ = 0;
    std::chrono::microseconds max_{0};
};

} // namespace Tavo::Ludara::Server
