#pragma once
// The game's one-line text field: a dark rounded well, a muted placeholder and white text that
// scrolls inside it, with the orange caret.

#include <string>

#include "engine/math/Vector.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara::Ui {

// Placed by its centre, Metrics::kFieldSize; the field is the root's InputField, its text the
// child "TextArea/Text" and its placeholder "TextArea/Placeholder".
Engine::View& MakeInputField(Engine::View& parent, const std::string& name, Engine::Vec2 position,
                             const std::string& placeholder);

} // namespace Tavo::Ludara::Ui
