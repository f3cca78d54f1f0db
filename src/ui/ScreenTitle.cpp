#include "ui/ScreenTitle.h"

#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::Ui {

void ScreenTitle(Engine::View& parent, const std::string& text, float width) {
    Label(parent, "Title", {0, Metrics::kTitleY}, {width, Metrics::kTitleHeight}, text,
          {.fontSize = Metrics::kTitleFontSize, .bold = true, .wrap = false});
    Engine::View& rule = Engine::Place(parent, "TitleRule", {0, Metrics::kTitleRuleY}, Metrics::kTitleRuleSize);
    rule.color = Palette::kOrange;
    rule.AddComponent<Engine::Shape>().cornerRadius = Metrics::kTitleRuleSize.y / 2;
}

} // namespace Tavo::Ludara::Ui
