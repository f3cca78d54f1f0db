#pragma once
// A button: raises onClick when clicked while usable. A click on a button that is not usable
// does nothing, and the tap does not pass through it.

#include "engine/widgets/Selectable.h"
#include "platform/core/Event.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Platform::Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace Engine
