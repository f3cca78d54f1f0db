#pragma once
// Tab moves the keyboard focus to the next field of the list, Shift+Tab (either Shift) to the
// previous one, going round; fields that are inactive or not usable are skipped. It acts only
// while one of its fields has the focus, so several forms can each have their own order.

#include <vector>

#include "engine/core/Weak.h"
#include "engine/widgets/InputField.h"

namespace Engine {

class FocusOrder : public Component {
public:
    std::vector<Weak<InputField>> fields;

    // The field after (or, backwards, before) the focused one, or null when none has the focus.
    InputField* Neighbour(bool backwards) const;

protected:
    void Update() override;
};

} // namespace Engine
