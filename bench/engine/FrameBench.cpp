// One frame of the engine core without drawing: 1,000 views with a component each, 300 running
// tweens and 100 waiting routines. Also counts heap allocations per frame, which should be zero
// once everything is running.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/FrameRunner.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

std::atomic<long> gAllocations{0};

class Ticker : public Engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

Engine::Routine LongWait() { co_await Engine::WaitForSeconds(1e9f); }

void FrameOfAThousandViews(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::SimulatedClock>());
    std::vector<Engine::View*> leaves;
    for (int p = 0; p < 100; ++p) {
        Engine::View& panel = runtime.CreateView("panel" + std::to_string(p));
        panel.AddComponent<Ticker>();
        for (int c = 0; c < 9; ++c) {
            Engine::View& leaf = panel.CreateChild("leaf" + std::to_string(c));
            leaf.AddComponent<Ticker>();
            leaves.push_back(&leaf);
        }
    }
    for (int i = 0; i < 300; ++i) {
        Engine::Tweens::LocalMoveX(*leaves[static_cast<std::size_t>(i)], 500, 0.5f + i * 0.01f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutQuad);
    }
    for (int i = 0; i < 100; ++i) leaves[static_cast<std::size_t>(i)]->GetComponent<Ticker>()->StartRoutine(LongWait());
    Engine::FrameRunner runner(runtime);
    runner.RunFrames(10);  // every tween started, every list at its working size

    const long before = gAllocations.load();
    for (auto _ : state) runtime.Frame();
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = static_cast<double>(runtime.tweens().ActiveCount());
    state.counters["routines"] = static_cast<double>(runtime.routines().RunningCount());
}

BENCHMARK(FrameOfAThousandViews)->Unit(benchmark::kMicrosecond);

} // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
