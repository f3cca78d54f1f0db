#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "platform/core/Event.h"

namespace Tavo::Ludara {

// Lets a scene react to the pointer entering and leaving an element.
class PointerEventsHelper : public Engine::Component,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler {
public:
    Platform::Event<> onMouseEnter;
    Platform::Event<> onMouseExit;

    void OnPointerEnter(const Engine::PointerEventData& /*event*/) override { onMouseEnter.Invoke(); }
    void OnPointerExit(const Engine::PointerEventData& /*event*/) override { onMouseExit.Invoke(); }
};

} // namespace Tavo::Ludara
