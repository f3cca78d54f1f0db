#include "engine/render/Screen.h"

namespace Engine {
namespace {

ScreenHost* gHost = nullptr;
float gScale = 1;
CanvasScaler gScaler;

} // namespace

int Screen::width() { return gHost != nullptr ? static_cast<int>(gHost->PixelSize().x) : 0; }
int Screen::height() { return gHost != nullptr ? static_cast<int>(gHost->PixelSize().y) : 0; }
bool Screen::fullScreen() { return gHost != nullptr && gHost->IsFullScreen(); }
void Screen::SetFullScreen(bool fullScreen) {
    if (gHost != nullptr) gHost->SetFullScreen(fullScreen);
}
void Screen::SetKeepAwake(bool keepAwake) {
    if (gHost != nullptr) gHost->SetKeepAwake(keepAwake);
}
float Screen::scaleFactor() { return gScale; }
const CanvasScaler& Screen::scaler() { return gScaler; }
void Screen::SetScaler(const CanvasScaler& scaler) { gScaler = scaler; }
void Screen::SetHost(ScreenHost* host) { gHost = host; }
void Screen::SetScaleFactor(float scale) { gScale = scale; }

} // namespace Engine
