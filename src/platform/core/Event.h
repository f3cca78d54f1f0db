#pragma once
// A multicast notification. Raising it with no subscribers is harmless; subscribers may come and
// go while it is being raised (those added during a raise are first called by the next one). A
// subscriber that passes a LifeWatch is skipped, and dropped, once its owner is gone, so an owner
// that forgets to unsubscribe is never called after its destruction.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

namespace Platform {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionId = std::uint64_t;

    SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), std::nullopt); }
    SubscriptionId Subscribe(LifeWatch owner, Handler handler) {
        return Add(std::move(handler), std::move(owner));
    }

    void Unsubscribe(SubscriptionId id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) entry.removed = true;
        }
        if (raising_ == 0) Compact();
    }

    void Clear() {
        for (Entry& entry : entries_) entry.removed = true;
        if (raising_ == 0) Compact();
    }

    void Invoke(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copy the handler: a subscription made during the raise may grow the vector.
            if (entries_[i].removed) continue;
            if (entries_[i].owner && !entries_[i].owner->Alive()) {
                entries_[i].removed = true;
                continue;
            }
            Handler handler = entries_[i].handler;
            handler(args...);
        }
        if (--raising_ == 0) Compact();
    }

    std::size_t SubscriberCount() const {
        std::size_t count = 0;
        for (const Entry& entry : entries_) {
            if (!entry.removed && (!entry.owner || entry.owner->Alive())) ++count;
        }
        return count;
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
        std::optional<LifeWatch> owner;
        bool removed = false;
    };

    SubscriptionId Add(Handler handler, std::optional<LifeWatch> owner) {
        const SubscriptionId id = ++nextId_;
        entries_.push_back(Entry{id, std::move(handler), std::move(owner)});
        return id;
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    }

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 0;
    int raising_ = 0;
};

} // namespace Platform
