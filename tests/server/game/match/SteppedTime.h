#pragma once
// Time that a test moves on by hand: work waits in a queue until a step reaches its time, and
// runs then in time order (work that running work schedules within the step included).

#include <algorithm>
#include <chrono>
#include <functional>
#include <tuple>
#include <vector>

namespace MatchTest {

class SteppedTime {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    TimePoint Now() const { return now_; }
    void After(std::chrono::milliseconds delay, std::function<void()> work) {
        pending_.push_back(Pending{now_ + delay, nextOrder_++, std::move(work)});
    }
    void Advance(std::chrono::milliseconds step) {
        const TimePoint end = now_ + step;
        for (;;) {
            const auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
                return std::tie(a.due, a.order) < std::tie(b.due, b.order);
            });
            if (next == pending_.end() || next->due > end) break;
            now_ = std::max(now_, next->due);
            std::function<void()> work = std::move(next->work);
            pending_.erase(next);
            work();
        }
        now_ = end;
    }

private:
    struct Pending {
        TimePoint due;
        int order = 0;
        std::function<void()> work;
    };
    TimePoint now_;
    int nextOrder_ = 0;
    std::vector<Pending> pending_;
};

} // namespace MatchTest
