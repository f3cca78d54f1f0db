#include "widgets/TextFit.h"

#include "engine/core/View.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

void TextFit::Fit() {
    auto* label = GetComponent<Engine::Text>();
    if (label == nullptr || fontSizes.empty()) return;
    const float width = view().RectSize().x;
    fitted_ = label->text;
    fittedWidth_ = width;
    for (const float size : fontSizes) {
        label->fontSize = size;
        if (label->PreferredSize().x <= width) return;
    }
}

void TextFit::LateUpdate() {
    const auto* label = GetComponent<Engine::Text>();
    if (label != nullptr && (label->text != fitted_ || view().RectSize().x != fittedWidth_)) Fit();
}

} // namespace Tavo::Ludara
