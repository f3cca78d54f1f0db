#include "engine/core/View.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

Vec3 LossyScale(const View* view) {
    Vec3 scale = Vec3::One();
    for (; view != nullptr; view = view->parent()) {
        scale = {scale.x * view->localScale.x, scale.y * view->localScale.y, scale.z * view->localScale.z};
    }
    return scale;
}

float SafeRatio(float a, float b) { return b == 0 ? 0 : a / b; }

} // namespace

View::View(Runtime& runtime, std::string viewName) : name(std::move(viewName)), runtime_(runtime) {}

View::~View() = default;

View& View::CreateChild(std::string childName) { return runtime_.CreateView(std::move(childName), this); }

bool View::SetParent(View& newParent, bool worldPositionStays) {
    if (parent_ == nullptr || newParent.IsChildOf(*this)) {
        Platform::Log::Error(Platform::Log::TaggedLine("View.SetParent", "refused to move \"" + name + "\" under \"" +
                                                                          newParent.name + "\""));
        return false;
    }
    if (parent_ == &newParent) return true;
    const Vec3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vec3 lossyScale = LossyScale(this);

    std::unique_ptr<View> self = Detach();
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));

    if (worldPositionStays) {
        const Vec3 parentScale = LossyScale(&newParent);
        localScale = {SafeRatio(lossyScale.x, parentScale.x), SafeRatio(lossyScale.y, parentScale.y),
                      SafeRatio(lossyScale.z, parentScale.z)};
        localEulerAngles = (newParent.Rotation().Inverse() * worldRotation).ToEuler();
        SetPosition(worldPosition);
    }
    runtime_.OnActiveChanged(*this);
    return true;
}

std::unique_ptr<View> View::Detach() {
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& v) { return v.get() == this; });
    std::unique_ptr<View> self = std::move(*it);
    siblings.erase(it);
    return self;
}

std::unique_ptr<Component> View::DetachComponent(Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&component](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    return owned;
}

int View::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& v) { return v.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void View::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (current == target) return;
    std::unique_ptr<View> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

bool View::IsChildOf(const View& ancestor) const {
    for (const View* view = this; view != nullptr; view = view->parent_) {
        if (view == &ancestor) return true;
    }
    return false;
}

View* View::Find(std::string_view path) const {
    const View* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const auto it = std::find_if(current->children_.begin(), current->children_.end(),
                                     [step](const auto& child) { return child->name == step; });
        if (it == current->children_.end()) return nullptr;
        current = it->get();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<View*>(current);
}

View* View::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (View* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void View::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    runtime_.OnActiveChanged(*this);
}

Vec2 View::RectSize() const {
    if (parent_ == nullptr) return sizeDelta;
    return parent_->RectSize() * (anchorMax - anchorMin) + sizeDelta;
}

namespace {

// Where a child's anchored position is measured from, in its parent's local coordinates.
Vec2 AnchorReference(const View& view) {
    const View* parent = view.parent();
    if (parent == nullptr) return {};
    const Vec2 parentSize = parent->RectSize();
    const Vec2 anchor = view.anchorMin + (view.anchorMax - view.anchorMin) * view.pivot;
    return parentSize * (anchor - parent->pivot);
}

} // namespace

Vec3 View::LocalPosition() const { return Vec3(AnchorReference(*this) + anchoredPosition, localZ); }

void View::SetLocalPosition(Vec3 position) {
    anchoredPosition = position.XY() - AnchorReference(*this);
    localZ = position.z;
}

Affine View::LocalToWorld() const {
    const Affine local = Affine::TRS(LocalPosition(), LocalRotation(), localScale);
    return parent_ != nullptr ? parent_->LocalToWorld() * local : local;
}

void View::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ != nullptr ? parent_->LocalToWorld().Inverse().TransformPoint(world) : world);
}

Quaternion View::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * LocalRotation() : LocalRotation();
}

void View::SetEulerAngles(Vec3 world) {
    const Quaternion target = Quaternion::FromEuler(world);
    localEulerAngles = (parent_ != nullptr ? parent_->Rotation().Inverse() * target : target).ToEuler();
}

AlphaGroup& View::AddAlphaGroup() {
    if (!alphaGroup) alphaGroup.emplace();
    return *alphaGroup;
}

float View::EffectiveAlpha() const {
    float alpha = 1;
    for (const View* view = this; view != nullptr; view = view->parent_) {
        if (!view->alphaGroup) continue;
        alpha *= view->alphaGroup->alpha;
        if (view->alphaGroup->ignoreParentGroups) break;
    }
    return alpha;
}

bool View::EffectiveInteractable() const {
    for (const View* view = this; view != nullptr; view = view->parent_) {
        if (!view->alphaGroup) continue;
        if (!view->alphaGroup->interactable) return false;
        if (view->alphaGroup->ignoreParentGroups) break;
    }
    return true;
}

bool View::EffectiveBlocksRaycasts() const {
    for (const View* view = this; view != nullptr; view = view->parent_) {
        if (!view->alphaGroup) continue;
        if (!view->alphaGroup->blocksRaycasts) return false;
        if (view->alphaGroup->ignoreParentGroups) break;
    }
    return true;
}

Component& View::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->view_ = this;
    components_.push_back(std::move(component));
    runtime_.OnAttached(*raw);
    return *raw;
}

} // namespace Engine
