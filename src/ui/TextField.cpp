#include "ui/TextField.h"

#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectMask.h"
#include "engine/widgets/InputField.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara::Ui {
namespace {

constexpr float kTextInset = 20;

Engine::Text& FieldText(Engine::View& area, const std::string& name, const std::string& text) {
    return AddLabel(Engine::Fill(area, name), text, {.fontSize = Metrics::kFieldFontSize, .alignH = Engine::TextAlignH::Left, .wrap = false});
}

} // namespace

Engine::View& MakeInputField(Engine::View& parent, const std::string& name, Engine::Vec2 position,
                             const std::string& placeholder) {
    Engine::View& root = Engine::Place(parent, name, position, Metrics::kFieldSize);
    AddRounded(root, Palette::kWell, Metrics::kFieldCorner);
    Engine::View& area = Engine::Fill(root, "TextArea");
    area.sizeDelta = {-2 * kTextInset, 0};
    area.AddComponent<Engine::RectMask>();
    Engine::Text& hint = FieldText(area, "Placeholder", placeholder);
    hint.view().color = Palette::kMuted;
    Engine::Text& value = FieldText(area, "Text", "");
    auto& field = root.AddComponent<Engine::InputField>();
    field.textComponent = &value;
    field.placeholder = &hint.view();
    field.caretColor = Palette::kOrange;
    field.colors.highlightedColor = {1.15f, 1.15f, 1.15f, 1};
    return root;
}

} // namespace Tavo::Ludara::Ui
