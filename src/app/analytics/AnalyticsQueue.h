#pragma once
// The events not yet delivered, in order, kept in memory and in the file "analytics" of the data
// folder (replaced atomically on every change), so that a run without network, or one that ends
// before the next batch goes out, loses none. Bounded: past kMaxEvents the oldest go first. A
// file that cannot be read or written is logged and the queue goes on in memory. Main thread.

#include <cstddef>
#include <deque>
#include <vector>

#include "app/records/AnalyticsEvent.h"

namespace Tavo::Ludara {

class AnalyticsQueue {
public:
    static constexpr const char* kFileName = "analytics";
    static constexpr std::size_t kMaxEvents = 5000;

    // Reads the events that an earlier run left in the file.
    void Load();
    void Push(AnalyticsEvent event);
    // The oldest `count` events at most.
    std::vector<AnalyticsEvent> Front(std::size_t count) const;
    // Forgets the oldest `count` (delivered) events.
    void Drop(std::size_t count);
    std::size_t Size() const { return events_.size(); }

private:
    void Save() const;

    std::deque<AnalyticsEvent> events_;
};

} // namespace Tavo::Ludara
