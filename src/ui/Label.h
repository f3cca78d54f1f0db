#pragma once
// The one builder of the game's text labels. A label never catches taps; its style says
// everything else, with the defaults most captions use: centred on both axes, one colour.
//
//   Ui::Label(panel, "textTitle", {0, 200}, {800, 60}, "PLACAR", {.fontSize = 46, .bold = true});

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara::Ui {

struct LabelStyle {
    float fontSize = 32;
    bool bold = false;
    Engine::TextAlignH alignH = Engine::TextAlignH::Center;
    Engine::TextAlignV alignV = Engine::TextAlignV::Middle;
    bool wrap = true;
    Engine::TextOverflow overflow = Engine::TextOverflow::Overflow;
    // The view's colour (which tints the text), when given.
    std::optional<Engine::Color> color{};
};

// A bold single line that ends in an ellipsis when it does not fit: names, scores, card captions.
constexpr LabelStyle BoldLine(float fontSize, Engine::TextAlignH alignH = Engine::TextAlignH::Center) {
    return {.fontSize = fontSize, .bold = true, .alignH = alignH, .wrap = false, .overflow = Engine::TextOverflow::Ellipsis};
}

// Adds the label to `view`.
Engine::Text& AddLabel(Engine::View& view, const std::string& text, const LabelStyle& style);
// A new child of `parent`, placed by its centre, holding the label.
Engine::Text& Label(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                    const std::string& text, const LabelStyle& style);

} // namespace Tavo::Ludara::Ui
