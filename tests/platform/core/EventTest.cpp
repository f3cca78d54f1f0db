#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(Event, RaisingWithoutSubscribersIsHarmless) {
    Platform::Event<int> event;
    event.Invoke(3);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(Event, SubscribersRunInOrderAndCanLeaveDuringARaise) {
    Platform::Event<int> event;
    std::vector<int> calls;
    Platform::Event<int>::SubscriptionId second = 0;
    event.Subscribe([&](int v) {
        calls.push_back(v * 10 + 1);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
    event.Subscribe([&](int v) { calls.push_back(v * 10 + 3); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{11, 13, 21, 23}));
}

TEST(Event, SubscriberAddedDuringARaiseWaitsForTheNext) {
    Platform::Event<> event;
    int late = 0;
    event.Subscribe([&] { event.Subscribe([&] { ++late; }); });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, SubscriberWhoseOwnerIsGoneIsNeverCalled) {
    Platform::Event<> event;
    int calls = 0;
    auto owner = std::make_unique<Platform::Lifetime>();
    event.Subscribe(owner->Watch(), [&] { ++calls; });
    event.Invoke();
    owner.reset();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

} // namespace
