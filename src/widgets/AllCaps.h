#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/widgets/InputField.h"

namespace Tavo::Ludara {

// Keeps an input field's text in capitals as it is typed.
class AllCaps : public Engine::Component {
public:
    Engine::Weak<Engine::InputField> inputLogin;

    // Replaces the field's text with its upper-case form.
    void UpperString();

protected:
    void Start() override;
};

} // namespace Tavo::Ludara
