#pragma once
// What the automation driver reads of a view: its text, where it is on the canvas, whether a
// person could see it, and the whole active tree as JSON for `dump`.

#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/CanvasRect.h"

namespace Engine {
class Runtime;
class View;
}

namespace Engine::Automation {

using Engine::CanvasRect;

class ViewInspector {
public:
    // The view's own text: an input field's value, a drop-down's selected option, or its text
    // component's text. None when it has none.
    static std::optional<std::string> OwnText(const View& view);
    // Its own text, or else the first text inside it (depth first).
    static std::optional<std::string> TextWithin(const View& view);
    // What `print` shows: "on"/"off" for a toggle, else TextWithin (empty when none).
    static std::string Printable(const View& view);

    // The box around its four transformed corners.
    static CanvasRect RectOnCanvas(const View& view) { return CanvasRect::Of(view); }
    // Null when a person could see the view: active, alpha above 0 through its ancestors, not
    // flattened to nothing, its centre on the screen and inside every clipping ancestor, and
    // showing something (ShowsSomething). Otherwise why not, in a few words.
    static std::optional<std::string> WhyHidden(Runtime& runtime, const View& view);
    // It draws a graphic of its own, or something inside it is visible: a bare holder whose
    // contents are all hidden (a popup's root between two showings) shows nothing.
    static bool ShowsSomething(Runtime& runtime, const View& view);
    static bool Interactable(const View& view);

    // The active tree as a JSON array (see the automation notes in docs/).
    static std::string DumpJson(Runtime& runtime);
};

} // namespace Engine::Automation
