#pragma once
// Time that a test moves on by hand: work waits in a queue until a step reaches its time, and
// runs then in time order (work that running work schedules within the step included); or the
// test runs the waiting work one piece at a time.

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
        while (!pending_.empty() && Earliest()->due <= end) RunNext();
        now_ = end;
    }
    // Runs the earliest waiting work, time moving on to it; false when nothing waits.
    bool RunNext() {
        if (pending_.empty()) return false;
        const auto next = Earliest();
        now_ = std::max(now_, next->due);
        std::function<void()> work = std::move(next->work);
        pending_.erase(next);
        work();
        return true;
    }

private:
    struct Pending {
        TimePoint due;
        int order = 0;
        std::function<void()> work;
    };
    std::vector<Pending>::iterator Earliest() {
        return std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return std::tie(a.due, a.order) < std::tie(b.due, b.order);
        });
    }

    TimePoint now_;
    int nextOrder_ = 0;
    std::vector<Pending> pending_;
};

} // namespace MatchTest
