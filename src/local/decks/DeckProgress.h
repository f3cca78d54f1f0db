#pragma once
// What a deck card shows in place of its button while its deck is not settled yet: a bar that
// fills as the download arrives, with the share in words, or a plain wait while the size is not
// known (the device's copy being read, the host not answering yet).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

class DeckProgress : public Engine::Component {
public:
    static constexpr const char* kTextWaiting = "Aguarde…";
    static constexpr const char* kTextDownloading = "Baixando ";  // followed by the share, "Baixando 42%"

    // Set in the template.
    Engine::Weak<Engine::Image> imageFill;  // filled horizontally
    Engine::Weak<Engine::Text> textProgress;

    // `received` of `expected` bytes; an `expected` of 0 is a size not known yet.
    void Show(std::uint64_t received, std::uint64_t expected);
};

} // namespace Tavo::Ludara
