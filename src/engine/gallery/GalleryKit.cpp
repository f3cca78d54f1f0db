#include "engine/gallery/GalleryKit.h"

#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Toggle.h"

namespace Engine::GalleryKit {
namespace {

constexpr Vec2 kButtonSize{250, 76};
constexpr Vec2 kFieldSize{500, 72};

View& Stretch(View& parent, const std::string& name, float inset) {
    View& view = parent.CreateChild(name);
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {-2 * inset, 0};
    return view;
}

Shape& AddRounded(View& view, Color color, float radius) {
    view.color = color;
    auto& shape = view.AddComponent<Shape>();
    shape.cornerRadius = radius;
    return shape;
}

Text& AddText(View& view, const std::string& text, float fontSize, bool bold) {
    auto& label = view.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = bold;
    label.alignV = TextAlignV::Middle;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

View& MakeButton(View& parent, const std::string& name, Vec2 position, const std::string& label, Color fill,
                 Color textColor) {
    View& root = Place(parent, name, position, kButtonSize);
    AddRounded(root, fill, 18);
    root.AddComponent<Button>();
    View& caption = Stretch(root, "Text", 12);
    caption.color = textColor;
    AddText(caption, label, 28, true).alignH = TextAlignH::Center;
    return root;
}

} // namespace

View& Panel(View& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& title) {
    View& panel = Place(parent, name, position, size);
    AddRounded(panel, kPanel, 28).raycastTarget = false;
    View& heading = panel.CreateChild("Title");
    heading.anchorMin = heading.anchorMax = heading.pivot = {0, 1};
    heading.sizeDelta = {size.x - 64, 56};
    heading.anchoredPosition = {32, -20};
    AddText(heading, title, 34, true);
    return panel;
}

View& Label(View& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text, float fontSize,
            bool bold) {
    View& view = Place(parent, name, position, size);
    AddText(view, text, fontSize, bold);
    return view;
}

View& PrimaryButton(View& parent, const std::string& name, Vec2 position, const std::string& label) {
    return MakeButton(parent, name, position, label, kOrange, kWhite);
}

View& SecondaryButton(View& parent, const std::string& name, Vec2 position, const std::string& label) {
    return MakeButton(parent, name, position, label, kWhite, kNavy);
}

View& MakeToggle(View& parent, const std::string& name, Vec2 position, const std::string& label, bool radio) {
    View& root = Place(parent, name, position, {500, 56});
    root.color = Color::Clear();
    root.AddComponent<Image>();  // catches the pointer over the whole row
    View& box = root.CreateChild("Box");
    box.anchorMin = box.anchorMax = {0, 0.5f};
    box.sizeDelta = {48, 48};
    box.anchoredPosition = {24, 0};
    box.color = kWell;
    auto& boxShape = box.AddComponent<Shape>();
    boxShape.kind = radio ? Shape::Kind::Circle : Shape::Kind::RoundedRect;
    boxShape.cornerRadius = 10;
    View& mark = Place(box, "Checkmark", {}, {28, 28});
    mark.color = kOrange;
    auto& markShape = mark.AddComponent<Shape>();
    markShape.kind = radio ? Shape::Kind::Circle : Shape::Kind::RoundedRect;
    markShape.cornerRadius = 6;
    markShape.raycastTarget = false;
    View& caption = root.CreateChild("Label");
    caption.anchorMin = {0, 0};
    caption.anchorMax = {1, 1};
    caption.sizeDelta = {-72, 0};
    caption.anchoredPosition = {36, 0};
    AddText(caption, label, 28, false);
    auto& toggle = root.AddComponent<Engine::Toggle>();
    toggle.targetGraphic = &boxShape;
    toggle.graphic = &mark;
    return root;
}

View& MakeInputField(View& parent, const std::string& name, Vec2 position, const std::string& placeholder) {
    View& root = Place(parent, name, position, kFieldSize);
    AddRounded(root, kWell, 16);
    View& area = Stretch(root, "TextArea", 20);
    area.AddComponent<RectMask>();
    View& hint = Stretch(area, "Placeholder", 0);
    hint.color = kMuted;
    AddText(hint, placeholder, 28, false);
    View& value = Stretch(area, "Text", 0);
    AddText(value, "", 28, false);
    auto& field = root.AddComponent<Engine::InputField>();
    field.textComponent = value.GetComponent<Text>();
    field.placeholder = &hint;
    field.caretColor = kOrange;
    field.colors.highlightedColor = {1.15f, 1.15f, 1.15f, 1};
    return root;
}

View& MakeDropdown(View& parent, const std::string& name, Vec2 position, const std::vector<std::string>& options) {
    View& root = Place(parent, name, position, kFieldSize);
    AddRounded(root, kWell, 16);
    View& caption = Stretch(root, "Label", 20);
    auto& captionText = AddText(caption, "", 28, false);
    View& arrow = Stretch(root, "Arrow", 20);
    arrow.color = kOrange;
    AddText(arrow, "\u25BC", 24, false).alignH = TextAlignH::Right;
    auto& dropdown = root.AddComponent<Engine::Dropdown>();
    dropdown.options = options;
    dropdown.captionText = &captionText;
    dropdown.style.listColor = kWell;
    dropdown.style.itemColor = kWell;
    dropdown.style.selectedItemColor = kPanel;
    dropdown.style.itemHeight = 60;
    dropdown.style.cornerRadius = 16;
    dropdown.colors.highlightedColor = {1.15f, 1.15f, 1.15f, 1};
    return root;
}

View& ScrollList(View& parent, const std::string& name, Vec2 position, Vec2 size, int rows) {
    View& area = Place(parent, name, position, size);
    area.color = kWell;
    area.AddComponent<Image>();
    area.AddComponent<RectMask>();
    View& content = area.CreateChild("Content");
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 10;
    column.padding = {14, 14, 14, 14};
    column.childControlWidth = column.childForceExpandWidth = true;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 1; i <= rows; ++i) {
        View& row = content.CreateChild("itemRow");
        row.sizeDelta = {0, 64};
        AddRounded(row, kPanel, 12);
        row.AddComponent<Button>().colors.highlightedColor = {1.2f, 1.2f, 1.2f, 1};
        View& caption = Stretch(row, "Text", 20);
        AddText(caption, "Item " + std::to_string(i), 28, false);
    }
    auto& scroll = area.AddComponent<ScrollRect>();
    scroll.content = &content;
    return area;
}

} // namespace Engine::GalleryKit
