#include "engine/render/TriangleClipper.h"

#include <cmath>

namespace Engine {
namespace {

Uint8 Mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    return SDL_Vertex{{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
                      {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
                       Mix(a.color.a, b.color.a, t)},
                      {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// One side of the rectangle: a vertex is kept when Distance(v) >= 0.
struct Edge {
    bool vertical;  // compares x (else y)
    float limit;
    float sign;     // +1: keep values >= limit; -1: keep values <= limit
    float Distance(const SDL_Vertex& v) const { return sign * ((vertical ? v.position.x : v.position.y) - limit); }
};

// Sutherland–Hodgman against one edge.
void ClipAgainst(const Edge& edge, const std::vector<SDL_Vertex>& in, std::vector<SDL_Vertex>& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& current = in[i];
        const SDL_Vertex& following = in[(i + 1) % in.size()];
        const float dc = edge.Distance(current);
        const float df = edge.Distance(following);
        if (dc >= 0) out.push_back(current);
        if ((dc >= 0) != (df >= 0)) out.push_back(Lerp(current, following, dc / (dc - df)));
    }
}

} // namespace

bool TriangleClipper::Inside(std::span<const SDL_Vertex> vertices, const SDL_FRect& bounds) {
    for (const SDL_Vertex& v : vertices) {
        if (v.position.x < bounds.x || v.position.x > bounds.x + bounds.w || v.position.y < bounds.y ||
            v.position.y > bounds.y + bounds.h) {
            return false;
        }
    }
    return true;
}

void TriangleClipper::Clip(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const SDL_FRect& bounds) {
    outVertices_.clear();
    outIndices_.clear();
    const Edge edges[] = {{true, bounds.x, 1}, {true, bounds.x + bounds.w, -1}, {false, bounds.y, 1},
                          {false, bounds.y + bounds.h, -1}};
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        polygon_.assign({vertices[static_cast<std::size_t>(indices[t])], vertices[static_cast<std::size_t>(indices[t + 1])],
                         vertices[static_cast<std::size_t>(indices[t + 2])]});
        for (const Edge& edge : edges) {
            ClipAgainst(edge, polygon_, next_);
            polygon_.swap(next_);
            if (polygon_.empty()) break;
        }
        if (polygon_.size() < 3) continue;
        // The cut polygon is convex: a fan from its first vertex covers it.
        const int first = static_cast<int>(outVertices_.size());
        outVertices_.insert(outVertices_.end(), polygon_.begin(), polygon_.end());
        for (int k = 1; k + 1 < static_cast<int>(polygon_.size()); ++k) {
            outIndices_.insert(outIndices_.end(), {first, first + k, first + k + 1});
        }
    }
}

} // namespace Engine
