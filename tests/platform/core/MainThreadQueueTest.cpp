#include "platform/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueue, RunsJobsFromManyThreadsInArrivalOrderPerThread) {
    Platform::MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kJobs = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int j = 0; j < kJobs; ++j) queue.Post([&seen, t, j] { seen[t].push_back(j); });
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(queue.Drain(), static_cast<std::size_t>(kThreads * kJobs));
    for (const auto& order : seen) {
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kJobs));
        for (int j = 0; j < kJobs; ++j) EXPECT_EQ(order[j], j);
    }
}

TEST(MainThreadQueue, JobPostedWhileDrainingWaitsForNextDrain) {
    Platform::MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, ThrowingJobDoesNotStopTheOthers) {
    Platform::MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { after = true; });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(after);
}

} // namespace
