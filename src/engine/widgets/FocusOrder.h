#pragma once
// Tab moves the keyboard focus to the next field of the list, Shift+Tab (either Shift) to the
// previous one, going round; fields that are inactive, being destroyed or not usable are
// skipped. It acts only while one of its fields has the focus, so several forms can each have
// their own order; with `tabStartsFocus`, a Tab while nothing has the focus begins at the first
// field (Shift+Tab: the last). Without a `fields` list the order is every input field under the
// component's view, in tree order, so a form whose rows come and go keeps its order by itself.

#include <vector>

#include "engine/core/Weak.h"
#include "engine/widgets/InputField.h"

namespace Engine {

class FocusOrder : public Component {
public:
    std::vector<Weak<InputField>> fields;
    bool tabStartsFocus = false;

    // The field after (or, backwards, before) the focused one; null when none has the focus
    // (unless tabStartsFocus) or no other field can take it.
    InputField* Neighbour(bool backwards) const;

protected:
    void Update() override;

private:
    std::vector<InputField*> Order() const;
};

} // namespace Engine
