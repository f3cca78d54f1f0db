#include "engine/ui/Placement.h"

#include "engine/core/View.h"

namespace Engine {

View& Place(View& parent, const std::string& name, Vec2 position, Vec2 size) {
    View& view = parent.CreateChild(name);
    view.sizeDelta = size;
    view.anchoredPosition = position;
    return view;
}

View& Anchored(View& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    View& view = parent.CreateChild(name);
    view.anchorMin = view.anchorMax = anchor;
    view.anchoredPosition = position;
    view.sizeDelta = size;
    return view;
}

View& Fill(View& parent, const std::string& name, float inset) {
    View& view = parent.CreateChild(name);
    Stretch(view);
    view.sizeDelta = {-2 * inset, -2 * inset};
    return view;
}

void Stretch(View& view) {
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {0, 0};
}

} // namespace Engine
