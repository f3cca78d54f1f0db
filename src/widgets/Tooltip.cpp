#include "widgets/Tooltip.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

namespace {
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeSeconds = 0.5f;

// The first pooled tooltip among the root's children: the one whose set-up is oldest, since
// every set-up moves its tooltip to the end.
Tooltip* OldestUnder(const Engine::View& root) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (auto* tooltip = root.GetChild(i).GetComponent<Tooltip>()) return tooltip;
    }
    return nullptr;
}
} // namespace

void Tooltip::Awake() {
    if (!view().alphaGroup) view().AddAlphaGroup();
    view().alphaGroup->alpha = 0;
}

Tooltip* Tooltip::CreateTooltip(const std::string& tooltipMessage, const Engine::View& anchorRect) {
    Engine::Runtime& runtime = anchorRect.runtime();
    Engine::View* root = runtime.Find(kRootName);
    if (root == nullptr) {
        Platform::Log::ScreenError("Tooltip", std::string("a cena não tem ") + kRootName);
        return nullptr;
    }
    // Tooltips of a scene that has gone leave empty handles behind.
    std::erase_if(pool, [](const Engine::Weak<Tooltip>& t) { return !t; });

    Tooltip* chosen = nullptr;
    for (const auto& pooled : pool) {
        if (pooled->isAvailable) {
            chosen = pooled.Get();
            break;
        }
    }
    if (chosen == nullptr && static_cast<int>(pool.size()) < poolSize) {
        Engine::View* made = runtime.templates().Create(RESOURCE_PATH, root);
        chosen = made != nullptr ? made->GetComponent<Tooltip>() : nullptr;
        if (chosen == nullptr) {
            Platform::Log::ScreenError("Tooltip", std::string("modelo sem Tooltip: ") + RESOURCE_PATH);
            return nullptr;
        }
        pool.emplace_back(chosen);
    }
    if (chosen == nullptr) chosen = OldestUnder(*root);
    if (chosen == nullptr) return nullptr;
    chosen->SetUp(tooltipMessage, anchorRect, *root);
    return chosen;
}

void Tooltip::SetUp(const std::string& message, const Engine::View& anchor, Engine::View& root) {
    if (auto* text = tooltipText.Get()) text->text = message;
    view().SetParent(root);
    // Last child even when it was under the root already: the first child is the oldest.
    view().SetAsLastSibling();
    view().localScale = Engine::Vec3::One();
    view().SetPosition(anchor.Position());
    Show(kShowSeconds);
}

void Tooltip::Show(float seconds) {
    isAvailable = false;
    Engine::Tweens::Kill(view());
    view().alphaGroup->alpha = 0;
    Engine::Weak<Tooltip> self(this);
    Engine::Tweens::FadeGroup(view(), 1, kFadeSeconds)
        .SetDelay(kFadeDelay)
        .SetLink(*this)
        .OnComplete([self, seconds] {
            if (!self) return;
            Engine::Tweens::FadeGroup(self->view(), 0, kFadeSeconds)
                .SetDelay(seconds)
                .SetLink(*self.Get())
                .OnComplete([self] {
                    if (self) self->isAvailable = true;
                });
        });
}

} // namespace Tavo::Ludara
