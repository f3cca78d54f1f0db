#include "engine/widgets/Dropdown.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/widgets/Button.h"

namespace Engine {
namespace {

// Items sit this far inside the list, so their own rounded corners clear the list's.
constexpr float kListInset = 8;

} // namespace

int Dropdown::Clamp(int index) const {
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::SetValue(int index) {
    const int clamped = Clamp(index);
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get()) {
        caption->text = options.empty() ? std::string() : options[static_cast<std::size_t>(value_)];
    }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    // The list lives at the top of its root, so it is drawn over everything and catches first.
    View* root = view().IsChildOf(runtime().persistentRoot()) ? &runtime().persistentRoot() : &runtime().sceneRoot();
    View& blocker = root->CreateChild("Blocker");
    blocker.anchorMin = {0, 0};
    blocker.anchorMax = {1, 1};
    blocker.sizeDelta = {};
    blocker.color = Color::Clear();
    blocker.AddComponent<Image>();
    blocker.AddComponent<Button>().onClick.Subscribe(Watch(), [this] { Hide(); });
    blocker_ = &blocker;

    View& list = root->CreateChild("DropdownList");
    const Vec2 size = view().RectSize();
    const float height = style.itemHeight * static_cast<float>(options.size()) + 2 * kListInset;
    list.sizeDelta = {size.x, height};
    list.pivot = {0.5f, 1};
    // Just below the dropdown, or just above it when the list would leave the canvas.
    const Affine toWorld = view().LocalToWorld();
    const Vec2 min = view().RectMin();
    const Vec3 below = toWorld.TransformPoint({min.x + size.x * 0.5f, min.y, 0});
    if (below.y - height < -root->RectSize().y * 0.5f) {
        list.pivot = {0.5f, 0};
        list.SetPosition(toWorld.TransformPoint({min.x + size.x * 0.5f, min.y + size.y, 0}));
    } else {
        list.SetPosition(below);
    }
    list.color = style.listColor;
    list.AddComponent<Shape>().cornerRadius = style.cornerRadius;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) BuildItem(list, i);
    list_ = &list;
}

void Dropdown::BuildItem(View& list, int index) {
    View& item = list.CreateChild("Item " + std::to_string(index));
    item.anchorMin = {0, 1};
    item.anchorMax = {1, 1};
    item.pivot = {0.5f, 1};
    item.sizeDelta = {-2 * kListInset, style.itemHeight};
    item.anchoredPosition = {0, -kListInset - style.itemHeight * static_cast<float>(index)};
    item.color = index == value_ ? style.selectedItemColor : style.itemColor;
    item.AddComponent<Shape>().cornerRadius = style.cornerRadius * 0.6f;
    auto& button = item.AddComponent<Button>();
    button.colors.highlightedColor = Color{1.25f, 1.25f, 1.25f, 1};
    button.onClick.Subscribe(Watch(), [this, index] {
        SetValue(index);
        Hide();
    });
    View& label = item.CreateChild("Text");
    label.anchorMin = {0, 0};
    label.anchorMax = {1, 1};
    label.sizeDelta = {-40, 0};
    label.color = style.textColor;
    auto& text = label.AddComponent<Text>();
    text.text = options[static_cast<std::size_t>(index)];
    text.fontSize = style.fontSize;
    text.alignV = TextAlignV::Middle;
    text.wrap = false;
    text.overflow = TextOverflow::Ellipsis;
    text.raycastTarget = false;
}

void Dropdown::Hide() {
    if (View* list = list_.Get()) runtime().Destroy(*list);
    if (View* blocker = blocker_.Get()) runtime().Destroy(*blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

} // namespace Engine
