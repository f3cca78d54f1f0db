#pragma once
// What a view asks of the layout group that places it: a preferred size (negative: none, the
// view's content or current size counts) or to be left out entirely.

#include "engine/core/Component.h"

namespace Engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

} // namespace Engine
