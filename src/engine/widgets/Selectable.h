#pragma once
// The base of the widgets a person operates: usable or not (`interactable`, and every alpha
// group above must be interactable too), and its states normal, highlighted (pointer over it),
// pressed and disabled shown as tints of its target graphic.

#include "engine/core/Weak.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    ColorBlock colors;
    // The graphic tinted for the states; the view's own graphic unless set.
    Weak<Graphic> targetGraphic;

    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyTint();

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace Engine
