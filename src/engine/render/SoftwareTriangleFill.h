#pragma once
// Untextured triangles of one colour written straight into a 32-bit software frame, blended as
// SDL blends (source over destination). SDL's own software path fills every blended triangle
// through a temporary surface the size of its bounds, so a large translucent shape costs an
// allocation the size of its bounds per triangle per frame; this costs none.

#include <SDL.h>

#include <span>

namespace Engine {

class SoftwareTriangleFill {
public:
    // Each pixel whose centre lies inside a triangle is painted once: the left edge of a span is
    // inside and its right edge outside, so triangles that share an edge never paint a pixel twice.
    static void Fill(SDL_Surface& frame, const SDL_Rect& clip, std::span<const SDL_Vertex> vertices,
                     std::span<const int> indices, SDL_Color color);
};

} // namespace Engine
