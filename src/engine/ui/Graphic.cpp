#include "engine/ui/Graphic.h"

#include "engine/core/View.h"

namespace Engine {

Color Graphic::DrawColor(float groupAlpha) const {
    const Color base = view().color;
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * groupAlpha};
}

CanvasRect Graphic::LocalBounds() const { return {view().RectMin(), view().RectMin() + view().RectSize()}; }

void Graphic::Draw(Painter& painter, const DrawContext& context) {
    const Color color = DrawColor(context.alpha);
    if (color.a <= 0) return;
    mesh_.Clear();
    solidMesh_.Clear();
    const TextureRef* texture = Build(painter, color);
    if (!solidMesh_.Empty()) {
        solidMesh_.ApplyTransform(context.transform);
        painter.DrawTriangles(solidMesh_.vertices, solidMesh_.indices, nullptr);
    }
    if (mesh_.Empty()) return;
    mesh_.ApplyTransform(context.transform);
    painter.DrawTriangles(mesh_.vertices, mesh_.indices, texture);
}

} // namespace Engine
