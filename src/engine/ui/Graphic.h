#pragma once
// The base of everything that draws: images, shapes and texts. A graphic is drawn with its
// view's colour times its tint (widgets tint it for their states, leaving the colour that
// tweens animate alone) times the alpha of the alpha groups above it. With raycastTarget on,
// its view catches the pointer.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Transform2D.h"

namespace Engine {

struct DrawContext {
    Transform2D transform;  // the view's local space onto the canvas
    float alpha = 1;        // the product of the alpha groups above
};

class Graphic : public Component {
public:
    bool raycastTarget = true;
    Color tint = Color::White();

    // The colour after tint and alpha groups, as drawn.
    Color DrawColor(float groupAlpha) const;
    void Draw(Painter& painter, const DrawContext& context);
    // Where in its view's local space it draws: the view's rectangle unless it reaches beyond
    // (a text that overflows its box). Drawing skips a graphic whose bounds cannot be seen.
    virtual CanvasRect LocalBounds() const;

protected:
    // Fills mesh_ (and, for parts that need no picture, solidMesh_) in local units and returns
    // the texture to draw mesh_ with (null: untextured). solidMesh_ is drawn first.
    virtual const TextureRef* Build(Painter& painter, Color color) = 0;
    Mesh mesh_;
    Mesh solidMesh_;
};

} // namespace Engine
