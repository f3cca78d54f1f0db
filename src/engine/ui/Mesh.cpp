#include "engine/ui/Mesh.h"

namespace Engine {

void Mesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color) {
    if (max.x <= min.x || max.y <= min.y) return;
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{min.x, max.y}, color, uvTopLeft});
    vertices.push_back({{max.x, max.y}, color, {uvBottomRight.x, uvTopLeft.y}});
    vertices.push_back({{max.x, min.y}, color, uvBottomRight});
    vertices.push_back({{min.x, min.y}, color, {uvTopLeft.x, uvBottomRight.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void Mesh::AddNineSlice(Vec2 min, Vec2 max, Insets edges, Insets uvEdges, Color color) {
    const float xs[4] = {min.x, min.x + edges.left, max.x - edges.right, max.x};
    const float ys[4] = {min.y, min.y + edges.bottom, max.y - edges.top, max.y};
    const float us[4] = {0, uvEdges.left, 1 - uvEdges.right, 1};
    const float vs[4] = {1, 1 - uvEdges.bottom, uvEdges.top, 0};  // picture rows grow downwards
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]},
                    {us[column + 1], vs[row]}, color);
        }
    }
}

void Mesh::AddFan(int first, int count, bool closed) {
    // vertices[first] is the centre; the rim follows it.
    for (int i = 1; i < count - 1; ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
    }
    if (closed && count > 2) {
        indices.push_back(first);
        indices.push_back(first + count - 1);
        indices.push_back(first + 1);
    }
}

void Mesh::ApplyTransform(const Transform2D& transform) {
    for (Vertex& vertex : vertices) vertex.position = transform.Apply(vertex.position);
}

} // namespace Engine
