// Drawing one frame on the software renderer at 1280×720: 300 views, of which 100 are texts,
// 100 solid images and 100 rounded panels. Reports the time per frame once everything is
// cached, and the textures made per frame, which must be zero for unchanged texts.
#include <benchmark/benchmark.h>

#include <SDL.h>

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

void FrameOfThreeHundredViews(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    {
        auto target = Engine::SurfaceTarget::Create(1280, 720);
        Engine::Runtime runtime(std::make_unique<Engine::SimulatedClock>());
        Engine::SdlPresenter presenter(runtime, *target);
        BuildScreen(runtime);
        runtime.Frame();  // the first frame rasterises the texts and makes every texture
        const auto texturesBefore = presenter.painter().texturesCreated();
        for (auto _ : state) runtime.Frame();
        state.counters["textures/frame"] = benchmark::Counter(
            static_cast<double>(presenter.painter().texturesCreated() - texturesBefore) / static_cast<double>(state.iterations()));
        state.counters["cached textures"] = static_cast<double>(presenter.painter().cachedTextures());
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

BENCHMARK(FrameOfThreeHundredViews)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
