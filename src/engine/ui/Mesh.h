#pragma once
// Vertices and triangles that a graphic builds in its view's local space, then moves onto the
// canvas. Graphics keep one as a member, so a frame reuses its storage instead of allocating.

#include <vector>

#include "engine/ui/Painter.h"
#include "engine/ui/Transform2D.h"

namespace Engine {

// Widths at the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // A rectangle from min to max (local units) with texture coordinates; uv y grows downwards
    // in pictures, so uvTopLeft belongs to (min.x, max.y).
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color);
    // Nine quads: the edges keep `edges` (local units) and show `uvEdges` (fractions of the
    // picture) while the middle stretches. This is how panels of any size share one picture.
    void AddNineSlice(Vec2 min, Vec2 max, Insets edges, Insets uvEdges, Color color);
    // A fan around vertices[first] closing back on vertices[first + 1].
    void AddFan(int first, int count, bool closed);
    void ApplyTransform(const Transform2D& transform);
    bool Empty() const { return indices.empty(); }
};

} // namespace Engine
