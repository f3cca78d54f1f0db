#pragma once
// Cuts triangles to a rectangle of the target before they reach the renderer. SDL's software
// renderer reads outside its textures when a textured triangle reaches far beyond the frame
// (a rotated picture many times the screen's size), so nothing drawn may extend much past it.
// Positions, colours and texture coordinates are interpolated along the cut edges, so what is
// inside the rectangle draws exactly as before.

#include <SDL.h>

#include <span>
#include <vector>

namespace Engine {

class TriangleClipper {
public:
    // True when every vertex lies inside `bounds` (nothing to cut).
    static bool Inside(std::span<const SDL_Vertex> vertices, const SDL_FRect& bounds);

    // The triangles of (vertices, indices) cut to `bounds`, as a new list of vertices and
    // indices; triangles wholly outside are dropped.
    void Clip(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const SDL_FRect& bounds);
    const std::vector<SDL_Vertex>& vertices() const { return outVertices_; }
    const std::vector<int>& indices() const { return outIndices_; }

private:
    std::vector<SDL_Vertex> outVertices_;
    std::vector<int> outIndices_;
    std::vector<SDL_Vertex> polygon_;
    std::vector<SDL_Vertex> next_;
};

} // namespace Engine
