#pragma once
// The bar at the top of both match scenes: the settings button and a full-screen button (hidden
// when the match screen is set up).

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"

namespace Tavo::Ludara {

class GameHeader : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "GameHeader";
    static constexpr const char* kSettingsPopup = "PopupSettings";

    Engine::Weak<Engine::View> buttonFullscreen;
    // Opens a popup by its resource name; the scene points it at the popup manager. Left empty,
    // the popup's template is created under the scene root.
    std::function<void(std::string_view)> openPopup;

    void OnClickSettings();
    void OnClickFullscreen();

protected:
    void Awake() override;
};

} // namespace Tavo::Ludara
