// Slow work off the main thread: its results come back through the queue in order, work handed
// over is finished even when the worker goes, and no result runs after that.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/WorkerThread.h"

namespace {

using Platform::MainThreadQueue;
using Platform::WorkerThread;

// Drains the queue until `done` holds or a few seconds pass.
template <class Done>
bool DrainUntil(MainThreadQueue& queue, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

TEST(WorkerThread, ResultsRunOnTheMainThreadInTheOrderOfTheWork) {
    MainThreadQueue queue;
    WorkerThread worker(queue);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> results;
    bool offMain = true;
    for (int i = 0; i < 50; ++i) {
        worker.Run([&, i] {
            offMain = offMain && std::this_thread::get_id() != mainThread;
            return [&results, i] { results.push_back(i); };
        });
    }
    ASSERT_TRUE(DrainUntil(queue, [&] { return results.size() == 50; }));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(offMain);
}

TEST(WorkerThread, WorkThatThrowsIsLoggedAndTheNextStillRuns) {
    std::vector<std::string> errors;
    Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
        if (level == Platform::LogLevel::Error) errors.emplace_back(line);
    });
    MainThreadQueue queue;
    std::optional<int> after;
    {
        WorkerThread worker(queue);
        worker.Run([]() -> MainThreadQueue::Job { throw std::runtime_error("disco cheio"); });
        worker.Run([&] { return [&] { after = 1; }; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return after.has_value(); }));
    }
    Platform::Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("disco cheio"), std::string::npos) << errors[0];
}

TEST(WorkerThread, GoingAwayFinishesTheWorkButRunsNoResult) {
    MainThreadQueue queue;
    std::atomic<int> finished = 0;
    bool resultRan = false;
    {
        WorkerThread worker(queue);
        for (int i = 0; i < 5; ++i) {
            worker.Run([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ++finished;
                return [&] { resultRan = true; };
            });
        }
    }
    EXPECT_EQ(finished.load(), 5) << "a write handed over is never cut short";
    queue.Drain();
    EXPECT_FALSE(resultRan);
}

} // namespace
