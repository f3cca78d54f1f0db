#include "engine/widgets/KeyShortcut.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Button.h"

namespace Engine {

bool KeyShortcut::Reachable() const {
    const View* top = Raycaster::Raycast(runtime(), Raycaster::CentreOf(view())).Top();
    return top != nullptr && top->IsChildOf(view());
}

void KeyShortcut::Update() {
    if (!std::ranges::any_of(keys, [](Key key) { return Input::GetKeyDown(key); })) return;
    Button* button = GetComponent<Button>();
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable() || !Reachable()) return;
    // The same call a tap makes, so the click's tweens belong to the button as a tap's do.
    runtime().Invoke(*button, [button] { button->OnPointerClick(PointerEventData{}); });
}

} // namespace Engine
