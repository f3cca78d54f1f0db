#pragma once
// A node of the screen tree. A view has a name and a tag, an active flag, an ordered list of
// children that it owns, the components attached to it, and a rectangle placed in its parent's:
//
//   size           = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position = (point of the parent's rectangle at lerp(anchorMin, anchorMax, pivot),
//                     measured from the parent's pivot) + anchoredPosition
//
// On top of that come scale, Euler rotation (degrees; see Quaternion.h), the colour its graphic
// is drawn with and an optional alpha group. Data fields are public: they hold no invariant.
// Views are created through Runtime::CreateView, View::CreateChild or a template, and destroyed
// with Runtime::Destroy (at the end of the frame).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AlphaGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

class Runtime;

class View final : public Object {
public:
    View(Runtime& runtime, std::string name);
    ~View() override;

    std::string name;
    std::string tag = "Untagged";

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;
    float localZ = 0;
    Vec3 localScale = Vec3::One();
    Vec3 localEulerAngles;
    Color color = Color::White();
    std::optional<AlphaGroup> alphaGroup;

    Runtime& runtime() const { return runtime_; }

    // Hierarchy.
    View* parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    View& GetChild(std::size_t index) const { return *children_.at(index); }
    View& CreateChild(std::string childName);
    // Moves this view under newParent, last among its children. With worldPositionStays the
    // view keeps its place, rotation and scale on screen. Refuses (returns false) to move a view
    // under itself or one of its descendants, or to take a root out of its place.
    bool SetParent(View& newParent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_ != nullptr ? static_cast<int>(parent_->ChildCount()) - 1 : 0); }
    bool IsChildOf(const View& ancestor) const;
    // A child path such as "panel/buttonConfirm", searched among direct children at each step.
    View* Find(std::string_view path) const;
    // The first view of that name below this one, depth first in child order, active or not.
    View* FindDescendant(std::string_view descendantName) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Rectangle and transform.
    Vec2 RectSize() const;
    Vec2 RectMin() const { return RectSize() * pivot * -1.0f; }
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quaternion LocalRotation() const { return Quaternion::FromEuler(localEulerAngles); }
    Affine LocalToWorld() const;
    Vec3 Position() const { return LocalToWorld().t; }
    void SetPosition(Vec3 world);
    Quaternion Rotation() const;
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 world);

    // Alpha groups multiplied down the tree.
    AlphaGroup& AddAlphaGroup();
    float EffectiveAlpha() const;
    bool EffectiveInteractable() const;
    bool EffectiveBlocksRaycasts() const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    friend class Runtime;

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    std::unique_ptr<View> Detach();
    std::unique_ptr<Component> DetachComponent(Component& component);

    Runtime& runtime_;
    View* parent_ = nullptr;
    std::vector<std::unique_ptr<View>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <typename T, typename... Args>
T& View::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* View::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
T* View::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
T* View::GetComponentInParent() const {
    for (const View* view = this; view != nullptr; view = view->parent_) {
        if (T* found = view->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return view_->GetComponent<T>();
}

} // namespace Engine
