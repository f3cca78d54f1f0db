#pragma once
// The presentation layer of a frame on SDL: reads SDL events into the input state and routes
// them (pointer, keyboard, focus), turns window and application events into the runtime's
// focus, pause and quit, keeps the canvas sized to the target, lays the tree out and draws it.

#include <filesystem>
#include <optional>

#include "engine/core/Presenter.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Key.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {

class Runtime;

class SdlPresenter final : public Presenter {
public:
    // Attaches itself to the runtime and becomes the screen host until destroyed.
    SdlPresenter(Runtime& runtime, RenderTarget& target);
    ~SdlPresenter() override;
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    void BeginFrame(Runtime& runtime) override;
    void Draw(Runtime& runtime) override;

    // One SDL event, as if it had been polled (the host and tests use it).
    void HandleEvent(const SDL_Event& event);
    // Queues a key going down or up as the window system would deliver it; the automation driver
    // and tests press keys through it by their engine names.
    static void PostKey(Key key, bool down, KeyModifiers modifiers = {});
    // Saves the next drawn frame as PNG.
    void ScreenshotAfterDraw(std::filesystem::path path) { pendingScreenshot_ = std::move(path); }

    EventSystem& events() { return events_; }
    SdlPainter& painter() { return painter_; }
    RenderTarget& target() { return target_; }
    const CanvasMapping& mapping() const { return mapping_; }

    CanvasScaler scaler;
    Color clearColor = Color::Black();

private:
    void UpdateMapping();
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindowEvent(const SDL_WindowEvent& window);
    void SetPaused(bool paused);

    Runtime& runtime_;
    RenderTarget& target_;
    EventSystem events_;
    SdlPainter painter_;
    CanvasMapping mapping_;
    std::optional<std::filesystem::path> pendingScreenshot_;
    bool paused_ = false;
};

} // namespace Engine
