#include "local/decks/DeckProgress.h"

#include <algorithm>
#include <string>

namespace Tavo::Ludara {

void DeckProgress::Show(std::uint64_t received, std::uint64_t expected) {
    const float share = expected > 0 ? std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected)) : 0;
    if (Engine::Image* fill = imageFill.Get()) fill->fillAmount = share;
    Engine::Text* text = textProgress.Get();
    if (text == nullptr) return;
    if (expected == 0) {
        text->text = kTextWaiting;
        return;
    }
    text->text = kTextDownloading + std::to_string(static_cast<int>(share * 100)) + "%";
}

} // namespace Tavo::Ludara
