#pragma once
// A choice among options: shows the chosen option's text in `captionText`; a click opens the
// list of options over everything else, with a blocker behind it that closes the list when the
// pointer lands outside. Choosing an option sets `value` and raises onValueChanged.
// The list's views are named for automation: "DropdownList", "Blocker", and one "Item <i>" per
// option holding a Text.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Selectable.h"
#include "platform/core/Event.h"

namespace Engine {

struct DropdownStyle {
    float itemHeight = 56;
    float fontSize = 28;
    float cornerRadius = 12;
    Color listColor = Color::FromBytes(24, 32, 44);
    Color itemColor = Color::FromBytes(24, 32, 44);
    Color selectedItemColor = Color::FromBytes(60, 72, 90);
    Color textColor = Color::White();
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Weak<Text> captionText;
    DropdownStyle style;
    Platform::Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Clamp(int index) const;
    void BuildItem(View& list, int index);
    int value_ = 0;
    Weak<View> list_;
    Weak<View> blocker_;
};

} // namespace Engine
