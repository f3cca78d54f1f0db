#include "engine/widgets/FocusOrder.h"

#include "engine/core/View.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

void CollectFields(const View& view, std::vector<InputField*>& out) {
    if (auto* field = view.GetComponent<InputField>()) out.push_back(field);
    for (std::size_t i = 0; i < view.ChildCount(); ++i) CollectFields(view.GetChild(i), out);
}

// Whether any view holds the keyboard focus (a field of another form, say).
bool AnyFocus() {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->selected() != nullptr;
}

bool CanTakeFocus(const InputField& field) {
    return field.view().activeInHierarchy() && !field.view().IsDestroying() && field.IsInteractable();
}

} // namespace

std::vector<InputField*> FocusOrder::Order() const {
    std::vector<InputField*> order;
    if (fields.empty()) {
        CollectFields(view(), order);
        return order;
    }
    for (const Weak<InputField>& field : fields) order.push_back(field.Get());
    return order;
}

InputField* FocusOrder::Neighbour(bool backwards) const {
    const std::vector<InputField*> order = Order();
    const int count = static_cast<int>(order.size());
    int focused = -1;
    for (int i = 0; i < count; ++i) {
        if (order[static_cast<std::size_t>(i)] != nullptr && order[static_cast<std::size_t>(i)]->isFocused()) focused = i;
    }
    if (focused < 0 && (!tabStartsFocus || AnyFocus())) return nullptr;
    const int step = backwards ? -1 : 1;
    // Without a focus the walk starts just outside the list, so its first step lands on an end.
    const int from = focused >= 0 ? focused : (backwards ? count : -1);
    const int steps = focused >= 0 ? count - 1 : count;
    for (int k = 1; k <= steps; ++k) {
        InputField* candidate = order[static_cast<std::size_t>(((from + step * k) % count + count) % count)];
        if (candidate != nullptr && CanTakeFocus(*candidate)) return candidate;
    }
    return nullptr;
}

void FocusOrder::Update() {
    if (!Input::GetKeyDown(Key::Tab)) return;
    if (InputField* next = Neighbour(Input::ShiftHeld())) next->ActivateInputField();
}

} // namespace Engine
