#pragma once
// Steps a one-line text down through a few font sizes until it fits its box: a long name is
// shown whole a size or two smaller before the text's own overflow (an ellipsis) cuts it. The
// sizes go largest first; the fit is made again whenever the text or the box's width changes.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tavo::Ludara {

class TextFit : public Engine::Component {
public:
    std::vector<float> fontSizes;

    // Chooses the size for the text as it is now.
    void Fit();

protected:
    void LateUpdate() override;

private:
    std::string fitted_;
    float fittedWidth_ = -1;
};

} // namespace Tavo::Ludara
