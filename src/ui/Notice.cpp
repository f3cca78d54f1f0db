#include "ui/Notice.h"

#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara::Ui {

NoticeViews Notice(Engine::View& parent, const std::string& name, const std::string& title, const std::string& message,
                   const std::string& buttonCaption) {
    Engine::View& panel = Engine::Place(parent, name, {0, 0}, {1100, 560});
    AddRounded(panel, Palette::kPanel, Metrics::kPanelCorner);
    Label(panel, "textTitle", {0, 190}, {1000, 90}, title, {.fontSize = 64, .bold = true, .wrap = false});
    Label(panel, "textMessage", {0, 20}, {960, 200}, message, {.fontSize = 34, .wrap = false});
    Engine::View& button = PrimaryButton(panel, "OnClickBt", {0, -180}, buttonCaption);
    return {panel, button};
}

} // namespace Tavo::Ludara::Ui
