#include "engine/widgets/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace Engine
