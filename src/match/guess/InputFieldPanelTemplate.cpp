#include "match/guess/InputFieldPanelTemplate.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "match/guess/InputFieldPanel.h"
#include "match/guess/MiniWaitingSpinner.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "ui/TextField.h"

namespace Tavo::Ludara {
namespace {


constexpr Engine::Vec2 kFieldCentre{-250, 0};
constexpr Engine::Vec2 kFieldSize{1000, 96};
constexpr Engine::Vec2 kButtonSize{230, 96};
constexpr float kFontSize = 34;

Engine::View& MakeField(Engine::View& root, InputFieldPanel& panel) {
    Engine::View& field = Ui::MakeInputField(root, "inputFieldGuess", kFieldCentre, "");
    field.sizeDelta = kFieldSize;
    auto* input = field.GetComponent<Engine::InputField>();
    input->characterLimit = InputFieldPanel::kGuessLimit;
    Engine::View* placeholder = field.Find("TextArea/Placeholder");
    placeholder->name = "textPlaceholder";
    for (Engine::Text* text : {placeholder->GetComponent<Engine::Text>(), input->textComponent.Get()}) {
        text->fontSize = kFontSize;
        text->bold = true;
    }
    panel.inputFieldGuess = input;
    panel.textPlaceholder = placeholder->GetComponent<Engine::Text>();
    return field;
}

Engine::Button& MakeButton(Engine::View& root, const std::string& name, float x, const std::string& label, bool primary) {
    Engine::View& button = primary ? Ui::PrimaryButton(root, name, {x, 0}, label)
                                   : Ui::SecondaryButton(root, name, {x, 0}, label);
    button.sizeDelta = kButtonSize;
    button.Find("Text")->GetComponent<Engine::Text>()->fontSize = 30;
    return *button.GetComponent<Engine::Button>();
}

// A small orange arc that spins at the field's right end while a guess is on its way.
Engine::View& MakeMiniWaiting(Engine::View& field) {
    Engine::View& waiting = Engine::Place(field, "miniWaiting", {kFieldSize.x / 2 - 48, 0}, {52, 52});
    waiting.color = Palette::kOrange;
    auto& arc = waiting.AddComponent<Engine::Shape>();
    arc.kind = Engine::Shape::Kind::RingSegment;
    arc.thickness = 0.28f;
    arc.sweepDegrees = 270;
    arc.raycastTarget = false;
    waiting.AddComponent<MiniWaitingSpinner>();
    return waiting;
}

// A coloured box over the field with an icon and its message; it catches taps so the locked
// field underneath cannot be focused through it.
Engine::View& MakeNoticeBox(Engine::View& root, const std::string& name, Engine::Color color, const std::string& icon,
                            const std::string& message) {
    Engine::View& box = Engine::Place(root, name, kFieldCentre, kFieldSize);
    box.color = color;
    box.AddComponent<Engine::Shape>().cornerRadius = 16;
    Ui::Label(box, "Icon", {-kFieldSize.x / 2 + 56, 0}, {64, 64}, icon, {.fontSize = 40, .bold = true, .wrap = false});
    Ui::Label(box, "Text", {20, 0}, {kFieldSize.x - 160, kFieldSize.y}, message,
              {.fontSize = kFontSize, .bold = true, .wrap = false});
    box.SetActive(false);
    return box;
}

} // namespace

void InputFieldPanelTemplate::Register(Engine::TemplateRegistry& registry) { registry.Register(kName, Build); }

void InputFieldPanelTemplate::Build(Engine::View& root) {
    root.sizeDelta = kSize;
    Ui::AddRounded(root, Palette::kPanel, Ui::Metrics::kPanelCorner);
    auto& panel = root.AddComponent<InputFieldPanel>();

    Engine::View& field = MakeField(root, panel);
    panel.miniWaiting = &MakeMiniWaiting(field);
    panel.buttonSkipTurn = &MakeButton(root, "buttonSkipTurn", 390, kTextSkip, false);
    panel.buttonConfirm = &MakeButton(root, "buttonConfirm", 640, kTextConfirm, true);
    panel.errorBox = &MakeNoticeBox(root, "errorBox", kErrorColor, "\u2716", kTextError);
    panel.timeoutBox = &MakeNoticeBox(root, "timeoutBox", kTimeoutColor, "!", kTextTimeout);
    panel.skipTurnBox = &MakeNoticeBox(root, "skipTurnBox", kSkipTurnColor, "\u21B7", kTextSkipTurn);
}

} // namespace Tavo::Ludara
