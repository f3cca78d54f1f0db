#pragma once

#include "engine/ui/Graphic.h"

namespace Tavo::Ludara {

// Every other wedge of a circle that fills the view, drawn as plain triangles in the view's
// colour: no picture to make again when the circle grows, and nothing to sample at any size.
class WedgeFan : public Engine::Graphic {
public:
    // How many wedges the whole circle is cut into, and which of each pair this one draws.
    int wedges = 20;
    int first = 0;
    // Straight pieces along each wedge's arc.
    int arcSteps = 6;

protected:
    const Engine::TextureRef* Build(Engine::Painter& painter, Engine::Color color) override;
};

} // namespace Tavo::Ludara
