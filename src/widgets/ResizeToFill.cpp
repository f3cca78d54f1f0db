#include "widgets/ResizeToFill.h"

#include "engine/core/View.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

std::optional<Engine::Vec2> ResizeToFill::FillSize(float pictureAspect, Engine::Vec2 screenPixels,
                                                   const Engine::CanvasScaler& scaler, bool fit) {
    const float a = pictureAspect;
    const float s = screenPixels.x / screenPixels.y;
    const bool cover = !fit;
    if (scaler.matchWidthOrHeight == 1) {
        // The canvas is R.height tall; its width follows the screen.
        const float height = scaler.referenceResolution.y;
        if ((cover && a > s) || (fit && a <= s)) return Engine::Vec2{a * height, height};
        const float width = s * height;
        return Engine::Vec2{width, width / a};
    }
    if (scaler.matchWidthOrHeight == 0) {
        // The canvas is R.width wide; its height follows the screen.
        const float width = scaler.referenceResolution.x;
        if ((cover && a <= s) || (fit && a > s)) return Engine::Vec2{width, width / a};
        const float height = width * screenPixels.y / screenPixels.x;
        return Engine::Vec2{a * height, height};
    }
    return std::nullopt;
}

void ResizeToFill::Start() {
    const Engine::Image* image = GetComponent<Engine::Image>();
    if (image == nullptr || image->sprite == nullptr || image->sprite->Height() == 0) {
        Platform::Log::ScreenError("ResizeToFill", "sem imagem para ajustar");
        return;
    }
    const float aspect = static_cast<float>(image->sprite->Width()) / static_cast<float>(image->sprite->Height());
    const Engine::Vec2 screen{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    const std::optional<Engine::Vec2> found = FillSize(aspect, screen, Engine::Screen::scaler(), scaleToFit);
    if (!found) Platform::Log::Warning(Platform::Log::ScreenErrorLine("ResizeToFill", "TODO!"));
    const Engine::Vec2 size = found.value_or(Engine::Vec2{0, 0});
    // Width and height set through sizeDelta, whatever the anchors stretch by.
    Engine::View& self = view();
    const Engine::Vec2 parentSize = self.parent() != nullptr ? self.parent()->RectSize() : Engine::Vec2{};
    self.sizeDelta = size - parentSize * (self.anchorMax - self.anchorMin);
}

} // namespace Tavo::Ludara
