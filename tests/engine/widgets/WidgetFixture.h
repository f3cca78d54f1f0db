#pragma once
// Widgets built the plain way, on the headless presenter.

#include "engine/render/PresentationFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/widgets/InputField.h"

namespace EngineTesting {

class WidgetTest : public PresentationTest {
public:
    // A 500×70 field: background image, a clipping text area, the value's Text and a placeholder.
    Engine::InputField& Field(const std::string& name, Engine::Vec2 centre) {
        Engine::View& root = Box(name, centre, {500, 70});
        Engine::View& area = root.CreateChild("TextArea");
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
        area.sizeDelta = {-40, 0};
        area.AddComponent<Engine::RectMask>();
        Engine::View& value = area.CreateChild("Text");
        value.anchorMin = {0, 0};
        value.anchorMax = {1, 1};
        value.sizeDelta = {};
        auto& text = value.AddComponent<Engine::Text>();
        text.fontSize = 28;
        text.raycastTarget = false;
        Engine::View& hint = area.CreateChild("Placeholder");
        hint.AddComponent<Engine::Text>().text = "Name";
        auto& field = root.AddComponent<Engine::InputField>();
        field.textComponent = &text;
        field.placeholder = &hint;
        return field;
    }
};

} // namespace EngineTesting
