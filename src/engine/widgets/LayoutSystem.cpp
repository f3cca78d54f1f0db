#include "engine/widgets/LayoutSystem.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutGroup.h"

namespace Engine {
namespace {

void FitChildrenFirst(View& view) {
    if (!view.activeInHierarchy()) return;
    for (std::size_t i = 0; i < view.ChildCount(); ++i) FitChildrenFirst(view.GetChild(i));
    if (auto* fitter = view.GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->enabled()) fitter->Fit();
}

void ArrangeParentsFirst(View& view) {
    if (!view.activeInHierarchy()) return;
    if (auto* group = view.GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) group->Arrange();
    for (std::size_t i = 0; i < view.ChildCount(); ++i) ArrangeParentsFirst(view.GetChild(i));
}

} // namespace

void LayoutSystem::Rebuild(View& root) {
    FitChildrenFirst(root);
    ArrangeParentsFirst(root);
}

void LayoutSystem::Rebuild(Runtime& runtime) {
    Rebuild(runtime.sceneRoot());
    Rebuild(runtime.persistentRoot());
}

Vec2 LayoutSystem::PreferredSize(const View& view) {
    Vec2 size = view.RectSize();
    if (const auto* group = view.GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) {
        size = group->PreferredSize();
    } else if (const auto* text = view.GetComponent<Text>(); text != nullptr && text->enabled()) {
        size = text->PreferredSize();
    }
    if (const auto* element = view.GetComponent<LayoutElement>()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

} // namespace Engine
