// Drawing one frame on the software renderer at 1280×720: 300 views, of which 100 are texts,
// 100 solid images and 100 rounded panels; and screens of 300 and 1,000 distinct texts, more
// than any fixed count of cached texts would hold. Reports the time per frame once everything
// is cached, the texts rasterised and textures made per frame (zero for unchanged texts), and
// what the text cache and the painter hold.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/render/SdlPresenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace {

void BuildScreen(Engine::Runtime& runtime) {
    for (int i = 0; i < 100; ++i) {
        const float x = -840.0f + 170.0f * static_cast<float>(i % 10);
        const float y = 450.0f - 100.0f * static_cast<float>(i / 10);
        Engine::View& panel = runtime.CreateView("panel" + std::to_string(i));
        panel.anchoredPosition = {x, y};
        panel.sizeDelta = {160, 90};
        panel.color = Engine::Color::FromBytes(9, 70, 106);
        panel.AddComponent<Engine::Shape>().cornerRadius = 16;
        Engine::View& icon = panel.CreateChild("icon");
        icon.anchoredPosition = {-50, 0};
        icon.sizeDelta = {40, 40};
        icon.color = Engine::Color::FromBytes(252, 127, 23);
        icon.AddComponent<Engine::Image>();
        Engine::View& label = panel.CreateChild("label");
        label.anchoredPosition = {25, 0};
        label.sizeDelta = {100, 40};
        auto& text = label.AddComponent<Engine::Text>();
        text.text = "Item " + std::to_string(i);
        text.fontSize = 24;
        text.alignV = Engine::TextAlignV::Middle;
    }
}

// `count` texts in a grid that fills the canvas, each one different.
void BuildTextGrid(Engine::Runtime& runtime, int count) {
    const int columns = count <= 300 ? 15 : 25;
    const int rows = (count + columns - 1) / columns;
    const Engine::Vec2 cell{1920.0f / static_cast<float>(columns), 1080.0f / static_cast<float>(rows)};
    for (int i = 0; i < count; ++i) {
        Engine::View& label = runtime.CreateView("text" + std::to_string(i));
        label.anchoredPosition = {-960.0f + cell.x * (static_cast<float>(i % columns) + 0.5f),
                                  540.0f - cell.y * (static_cast<float>(i / columns) + 0.5f)};
        label.sizeDelta = {cell.x - 4, cell.y - 2};
        auto& text = label.AddComponent<Engine::Text>();
        text.text = "Texto " + std::to_string(i);
        text.fontSize = std::min(cell.y * 0.6f, 24.0f);
        text.alignV = Engine::TextAlignV::Middle;
    }
}

void MeasureFrames(benchmark::State& state, void (*build)(Engine::Runtime&, int), int count) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    auto target = Engine::SurfaceTarget::Create(1280, 720);
    auto runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::SimulatedClock>());
    auto presenter = std::make_unique<Engine::SdlPresenter>(*runtime, *target);
    Engine::TextRasterizer& text = Engine::Text::Rasterizer();
    text.ClearCache();
    build(*runtime, count);
    for (int i = 0; i < 3; ++i) runtime->Frame();  // rasterises the texts and makes every texture
    const auto texturesBefore = presenter->painter().texturesCreated();
    const auto rasterisedBefore = text.Stats().rasterisations;
    for (auto _ : state) runtime->Frame();
    const auto perFrame = [&state](std::uint64_t total) {
        return static_cast<double>(total) / static_cast<double>(state.iterations());
    };
    state.counters["textures/frame"] = perFrame(presenter->painter().texturesCreated() - texturesBefore);
    state.counters["rasterised/frame"] = perFrame(text.Stats().rasterisations - rasterisedBefore);
    state.counters["cached textures"] = static_cast<double>(presenter->painter().cachedTextures());
    state.counters["text cache MB"] = static_cast<double>(text.CachedBytes()) / (1024.0 * 1024.0);
    // What ending the screen costs: every view, texture and cached text freed.
    const auto teardownStart = std::chrono::steady_clock::now();
    presenter.reset();
    runtime.reset();
    target.reset();
    text.ClearCache();
    state.counters["teardown ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - teardownStart).count();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void FrameOfThreeHundredViews(benchmark::State& state) {
    MeasureFrames(state, [](Engine::Runtime& runtime, int) { BuildScreen(runtime); }, 0);
}

void FrameOfDistinctTexts(benchmark::State& state) {
    MeasureFrames(state, BuildTextGrid, static_cast<int>(state.range(0)));
}

BENCHMARK(FrameOfThreeHundredViews)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfDistinctTexts)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
