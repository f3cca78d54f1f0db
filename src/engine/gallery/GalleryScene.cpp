#include "engine/gallery/GalleryScene.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/gallery/GalleryKit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/ShapeRaster.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/FocusOrder.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"

namespace Engine {
namespace {

using namespace GalleryKit;

constexpr Vec2 kColumnSize{580, 440};
constexpr float kColumnX[3] = {-620, 0, 620};
constexpr float kRowY[2] = {195, -275};

// Shows a line of text that a widget's event rewrites.
Text& Readout(View& panel, const std::string& name, Vec2 position, const std::string& initial) {
    View& view = Label(panel, name, position, {500, 44}, initial, 26);
    view.color = kMuted;
    return *view.GetComponent<Text>();
}

void BuildButtons(View& root) {
    View& panel = Panel(root, "panelButtons", {kColumnX[0], kRowY[0]}, kColumnSize, "Buttons");
    View& primary = PrimaryButton(panel, "buttonPrimary", {-135, 90}, "PLAY");
    SecondaryButton(panel, "buttonSecondary", {135, 90}, "CANCEL");
    View& disabled = PrimaryButton(panel, "buttonDisabled", {-135, -10}, "LOCKED");
    disabled.GetComponent<Button>()->interactable = false;
    Label(panel, "labelDisabled", {135, -10}, {250, 44}, "not interactable", 24).color = kMuted;
    Text& clicks = Readout(panel, "textClicks", {0, -120}, "Clicks: 0");
    auto count = std::make_shared<int>(0);
    primary.GetComponent<Button>()->onClick.Subscribe(clicks.Watch(), [&clicks, count] {
        clicks.text = "Clicks: " + std::to_string(++*count);
    });
}

void BuildToggles(View& root) {
    View& panel = Panel(root, "panelToggles", {kColumnX[0], kRowY[1]}, kColumnSize, "Toggles");
    MakeToggle(panel, "toggleSound", {0, 100}, "Sound").GetComponent<Engine::Toggle>()->SetIsOnWithoutNotify(true);
    MakeToggle(panel, "toggleMusic", {0, 30}, "Music");
    auto& group = panel.AddComponent<ToggleGroup>();
    const char* names[3] = {"toggleEasy", "toggleMedium", "toggleHard"};
    const char* labels[3] = {"Easy", "Medium", "Hard"};
    // Widths follow the labels, so the three sit evenly across the panel.
    const float xs[3] = {-182, -2, 182};
    const float widths[3] = {146, 190, 146};
    for (int i = 0; i < 3; ++i) {
        View& option = MakeToggle(panel, names[i], {xs[i], -60}, labels[i], true);
        option.sizeDelta = {widths[i], 56};
        auto* toggle = option.GetComponent<Engine::Toggle>();
        toggle->SetIsOnWithoutNotify(i == 1);
        toggle->SetGroup(&group);
    }
    Text& chosen = Readout(panel, "textToggles", {0, -150}, "Sound on, music off");
    auto describe = [&panel, &chosen](bool) {
        const bool sound = panel.Find("toggleSound")->GetComponent<Engine::Toggle>()->isOn();
        const bool music = panel.Find("toggleMusic")->GetComponent<Engine::Toggle>()->isOn();
        chosen.text = std::string("Sound ") + (sound ? "on" : "off") + ", music " + (music ? "on" : "off");
    };
    for (const char* name : {"toggleSound", "toggleMusic"}) {
        panel.Find(name)->GetComponent<Engine::Toggle>()->onValueChanged.Subscribe(chosen.Watch(), describe);
    }
}

void BuildInputs(View& root) {
    View& panel = Panel(root, "panelInputFields", {kColumnX[1], kRowY[0]}, kColumnSize, "Input fields");
    View& name = MakeInputField(panel, "inputFieldName", {0, 100}, "Name");
    View& password = MakeInputField(panel, "inputFieldPassword", {0, 10}, "Password (6 to 12)");
    auto* passwordField = password.GetComponent<Engine::InputField>();
    passwordField->contentType = Engine::InputField::ContentType::Password;
    passwordField->characterLimit = 12;
    View& fixed = MakeInputField(panel, "inputFieldReadOnly", {0, -80}, "");
    fixed.GetComponent<Engine::InputField>()->SetTextWithoutNotify("Read only: ç ã é");
    fixed.GetComponent<Engine::InputField>()->readOnly = true;
    auto& order = panel.AddComponent<FocusOrder>();
    order.fields = {name.GetComponent<Engine::InputField>(), passwordField};
    Text& echo = Readout(panel, "textEcho", {0, -165}, "Type a name; Tab moves on");
    name.GetComponent<Engine::InputField>()->onValueChanged.Subscribe(echo.Watch(), [&echo](const std::string& value) {
        echo.text = value.empty() ? "Type a name; Tab moves on" : "Hello, " + value;
    });
}

void BuildDropdown(View& root) {
    View& panel = Panel(root, "panelDropdown", {kColumnX[1], kRowY[1]}, kColumnSize, "Dropdown and text");
    View& level = MakeDropdown(panel, "dropdownLevel", {0, 100}, {"Easy", "Medium", "Hard"});
    Text& chosen = Readout(panel, "textLevel", {0, 30}, "Level: Easy");
    level.GetComponent<Engine::Dropdown>()->onValueChanged.Subscribe(chosen.Watch(), [&chosen, &level](int index) {
        chosen.text = "Level: " + level.GetComponent<Engine::Dropdown>()->options[static_cast<std::size_t>(index)];
    });
    View& rich = Label(panel, "textRich", {0, -70}, {500, 100},
                       "Rich text: <b>bold</b>, <color=#FC7F17>orange</color> and <color=red>red</color>; "
                       "wrapped inside its box.",
                       26);
    rich.GetComponent<Text>()->wrap = true;
    rich.GetComponent<Text>()->alignV = TextAlignV::Top;
    View& cut = Label(panel, "textEllipsis", {0, -160}, {500, 40}, "A line too long for its box ends in an ellipsis", 26);
    cut.GetComponent<Text>()->overflow = TextOverflow::Ellipsis;
    cut.color = kMuted;
}

void BuildScroll(View& root) {
    View& panel = Panel(root, "panelScroll", {kColumnX[2], kRowY[0]}, kColumnSize, "Scroll list");
    ScrollList(panel, "scrollList", {0, 0}, {500, 280}, 20);
    Text& chosen = Readout(panel, "textScrollChoice", {0, -172}, "Drag, wheel, tap a row");
    View& content = *panel.Find("scrollList/Content");
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        content.GetChild(i).GetComponent<Button>()->onClick.Subscribe(chosen.Watch(), [&chosen, i] {
            chosen.text = "Chosen: Item " + std::to_string(i + 1);
        });
    }
}

View& ShapeView(View& panel, const std::string& name, Vec2 position, float side, Shape::Kind kind, Color color) {
    View& view = Place(panel, name, position, {side, side});
    view.color = color;
    auto& shape = view.AddComponent<Shape>();
    shape.kind = kind;
    shape.raycastTarget = false;
    return view;
}

void BuildShapes(View& root) {
    View& panel = Panel(root, "panelShapes", {kColumnX[2], kRowY[1]}, kColumnSize, "Shapes and pictures");
    ShapeView(panel, "shapeCircle", {-200, 80}, 100, Shape::Kind::Circle, kOrange);
    View& ring = ShapeView(panel, "shapeRing", {-70, 80}, 100, Shape::Kind::RingSegment, kWhite);
    ring.GetComponent<Shape>()->sweepDegrees = 270;
    ShapeView(panel, "shapeStar", {60, 80}, 110, Shape::Kind::Star, kOrange);
    View& timer = Place(panel, "imageRadialFill", {190, 80}, {100, 100});
    timer.color = kMuted;
    auto& fill = timer.AddComponent<Image>();
    fill.sprite = ShapeRaster::Circle(100);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillAmount = 0.65f;
    fill.raycastTarget = false;

    View& track = Place(panel, "barTrack", {0, -30}, {480, 24});
    track.color = kWell;
    track.AddComponent<Shape>().cornerRadius = 12;
    View& bar = Place(track, "barFill", {}, {480, 24});
    bar.color = kOrange;
    auto& barImage = bar.AddComponent<Image>();
    barImage.type = Image::Type::Filled;
    barImage.fillAmount = 0.7f;

    View& card = Place(panel, "cardTurning", {-120, -130}, {120, 110});
    card.color = kWhite;
    card.AddComponent<Shape>().cornerRadius = 14;
    View& cardLabel = Label(card, "Text", {}, {120, 110}, "CARD", 26, true);
    cardLabel.color = kNavy;
    cardLabel.GetComponent<Text>()->alignH = TextAlignH::Center;
    Tweens::LocalRotate(card, {0, 80, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo);
    View& tilted = Place(panel, "panelTilted", {100, -130}, {150, 90});
    tilted.color = kOrange;
    tilted.localEulerAngles = {0, 0, 12};
    tilted.AddComponent<Shape>().cornerRadius = 14;
    Label(tilted, "Text", {}, {150, 90}, "12°", 26, true).GetComponent<Text>()->alignH = TextAlignH::Center;
}

} // namespace

void GalleryScene::Register(Runtime& runtime) { runtime.scenes().Register(kName, &GalleryScene::Build); }

void GalleryScene::Build(View& sceneRoot) {
    View& root = sceneRoot.CreateChild("Gallery");
    root.anchorMin = {0, 0};
    root.anchorMax = {1, 1};
    root.sizeDelta = {};
    Label(root, "textTitle", {-620, 475}, {580, 60}, "Engine gallery", 44, true);
    View& hint = Label(root, "textHint", {310, 475}, {1200, 60}, "Every widget of the engine, working. F11: full screen.", 26);
    hint.color = kMuted;
    hint.GetComponent<Text>()->alignH = TextAlignH::Right;
    BuildButtons(root);
    BuildToggles(root);
    BuildInputs(root);
    BuildDropdown(root);
    BuildScroll(root);
    BuildShapes(root);
}

} // namespace Engine
