#pragma once
// How the 1920×1080 reference canvas meets a screen of any size. The scale factor blends, in
// log space, between matching the width (0) and matching the height (1); the canvas is the screen
// divided by it, so at another aspect the canvas grows or shrinks along the other axis.

#include "engine/math/Vector.h"

namespace Engine {

// Device pixels ↔ canvas units (origin at the centre, y up; pixels from the top-left, y down).
struct CanvasMapping {
    float scale = 1;  // pixels per canvas unit
    Vec2 pixelSize{1920, 1080};

    Vec2 ToCanvas(Vec2 pixel) const { return {(pixel.x - pixelSize.x * 0.5f) / scale, (pixelSize.y * 0.5f - pixel.y) / scale}; }
    Vec2 ToPixels(Vec2 canvas) const { return {canvas.x * scale + pixelSize.x * 0.5f, pixelSize.y * 0.5f - canvas.y * scale}; }
    Vec2 CanvasSize() const { return pixelSize * (1.0f / scale); }
};

struct CanvasScaler {
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 1;

    float ScaleFactor(Vec2 pixelSize) const;
    CanvasMapping MappingFor(Vec2 pixelSize) const { return {ScaleFactor(pixelSize), pixelSize}; }
};

} // namespace Engine
