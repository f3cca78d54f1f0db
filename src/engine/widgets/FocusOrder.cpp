#include "engine/widgets/FocusOrder.h"

#include "engine/core/View.h"
#include "engine/input/Input.h"

namespace Engine {

InputField* FocusOrder::Neighbour(bool backwards) const {
    const int count = static_cast<int>(fields.size());
    int focused = -1;
    for (int i = 0; i < count; ++i) {
        if (fields[static_cast<std::size_t>(i)] && fields[static_cast<std::size_t>(i)]->isFocused()) focused = i;
    }
    if (focused < 0) return nullptr;
    const int step = backwards ? -1 : 1;
    for (int k = 1; k < count; ++k) {
        InputField* candidate = fields[static_cast<std::size_t>(((focused + step * k) % count + count) % count)].Get();
        if (candidate != nullptr && candidate->view().activeInHierarchy() && candidate->IsInteractable()) return candidate;
    }
    return nullptr;
}

void FocusOrder::Update() {
    if (!Input::GetKeyDown(Key::Tab)) return;
    if (InputField* next = Neighbour(Input::ShiftHeld())) next->ActivateInputField();
}

} // namespace Engine
