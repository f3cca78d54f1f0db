#pragma once
// The template of the guess panel, registered as "InputFieldPanel": a navy bar with the guess
// field, the skip-turn and confirm buttons, the small waiting indicator inside the field and the
// three notice boxes laid over the field.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct InputFieldPanelTemplate {
    static constexpr const char* kName = "InputFieldPanel";
    static constexpr Engine::Vec2 kSize{1560, 150};

    static constexpr const char* kTextError = "RESPOSTA ERRADA!";
    static constexpr const char* kTextTimeout = "SEU TEMPO ACABOU!";
    static constexpr const char* kTextSkipTurn = "VOCÊ PASSOU A VEZ";
    static constexpr const char* kTextConfirm = "CONFIRMAR";
    static constexpr const char* kTextSkip = "PASSAR";

    static constexpr Engine::Color kErrorColor = Engine::Color::FromBytes(182, 52, 52);
    static constexpr Engine::Color kTimeoutColor = Engine::Color::FromBytes(199, 100, 23);
    static constexpr Engine::Color kSkipTurnColor = Engine::Color::FromBytes(62, 120, 170);

    static void Register(Engine::TemplateRegistry& registry);
    // Fills `root` with the panel and its InputFieldPanel component.
    static void Build(Engine::View& root);
};

} // namespace Tavo::Ludara
