/*
 * Counts latencies in fixed buckets and walks the counts upwards to find a percentile.
 */
#include "server/game/match/MatchLatency.h"

#include <algorithm>
#include <cmath>

namespace Tavo::Ludara::Server {

void MatchLatency::Record(std::chrono::nanoseconds latency) {
    // A negative latency counts as zero, which keeps the index inside the array.
    const auto micros = std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::microseconds>(latency).count());
    int bucket = 0;
    // 257 µs goes to bucket 25, 1000 to bucket 100 and 999999 to bucket 1098; from one second on,
    // latencies share the last bucket, 1099.
    if (micros < 1000) bucket = static_cast<int>(micros / 10);
    else bucket = std::min<int>(kFineBuckets + static_cast<int>(micros / 1000) - 1, kFineBuckets + kCoarseBuckets);
    ++buckets_[static_cast<std::size_t>(bucket)];
    ++count_;
    max_ = std::max(max_, std::chrono::microseconds(micros));
}

std::chrono::microseconds MatchLatency::Percentile(double fraction) const {
    if (count_ == 0) return std::chrono::microseconds(0);
    const auto wanted = static_cast<std::uint64_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_)));
    std::uint64_t seen = 0;
    for (int bucket = 0; bucket < kFineBuckets + kCoarseBuckets; ++bucket) {
        seen += buckets_[static_cast<std::size_t>(bucket)];
        // Capped by the maximum: a single request of 3 µs answers 3, not its bucket's bound of 10.
        if (seen >= std::max<std::uint64_t>(wanted, 1)) return std::min(UpperBound(bucket), max_);
    }
    return max_;
}

std::chrono::microseconds MatchLatency::UpperBound(int bucket) {
    if (bucket < kFineBuckets) return std::chrono::microseconds((bucket + 1) * 10);
    // Bucket 100 holds 1000 to 1999 µs, so its bound is 2000.
    return std::chrono::microseconds((bucket - kFineBuckets + 2) * 1000);
}

} // namespace Tavo::Ludara::Server
