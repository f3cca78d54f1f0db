/*
 * Appends under the lock keep arrival order, and TakeAll swaps in an empty deque, so the main
 * thread handles its batch unlocked while Push has room again.
 */
#include "net/client/ClientInbox.h"

namespace Tavo::Net {

bool ClientInbox::Push(Incoming incoming) {
    const std::lock_guard lock(mutex_);
    if (items_.size() >= capacity_) return false;
    items_.push_back(std::move(incoming));
    return true;
}

void ClientInbox::PushFinal(Incoming incoming) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(incoming));
}

std::deque<Incoming> ClientInbox::TakeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(items_, {});
}

} // namespace Tavo::Net
