#include "widgets/ToolTipHelper.h"

#include "engine/core/View.h"
#include "engine/widgets/Button.h"
#include "widgets/Tooltip.h"

namespace Tavo::Ludara {

void ToolTipHelper::OnPointerClick(const Engine::PointerEventData& /*event*/) { OpenTooltip(); }

void ToolTipHelper::OpenTooltip() {
    const Engine::Button* button = GetComponent<Engine::Button>();
    if (button == nullptr) return;
    const bool usable = button->IsInteractable();
    const bool wanted = usable ? tooltipType == TipActivation::WhenButtonIsActive
                               : tooltipType == TipActivation::WhenButtonIsInactive;
    if (wanted) Tooltip::CreateTooltip(message, view());
}

} // namespace Tavo::Ludara
