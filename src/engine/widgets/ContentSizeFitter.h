#pragma once
// Resizes its view to its preferred size on the chosen axes: the size its layout group needs,
// or its text's. Applied by LayoutSystem, children before parents.

#include "engine/core/Component.h"

namespace Engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

} // namespace Engine
