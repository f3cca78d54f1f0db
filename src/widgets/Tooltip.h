#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

// A short message shown over an element for a few seconds. Tooltips are pooled: at most
// poolSize exist, and when all are showing the one shown longest ago is taken over.
class Tooltip : public Engine::Component {
public:
    static constexpr const char* RESOURCE_PATH = "TooltipPrefab";
    // The view every tooltip is placed under; the scene must hold one.
    static constexpr const char* kRootName = "_TooltipRoot";
    static constexpr float kShowSeconds = 3;

    // Shows `tooltipMessage` at the place of `anchorRect` for 3 seconds; null (logged) when the
    // scene has no tooltip root or the template is missing.
    static Tooltip* CreateTooltip(const std::string& tooltipMessage, const Engine::View& anchorRect);

    static inline std::vector<Engine::Weak<Tooltip>> pool;
    static inline int poolSize = 2;

    Engine::Weak<Engine::Text> tooltipText;
    bool isAvailable = true;

    // Fades in after 0.2 s over 0.5 s, stays `seconds`, fades out over 0.5 s, then is free again.
    // Taken again while showing, it starts over from invisible.
    void Show(float seconds);

protected:
    void Awake() override;

private:
    void SetUp(const std::string& message, const Engine::View& anchor, Engine::View& root);
};

} // namespace Tavo::Ludara
