#include "match/endgame/StarsControllerTemplate.h"

#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "match/endgame/EndGameLook.h"
#include "match/endgame/StarsController.h"

namespace Tavo::Ludara::StarsControllerTemplate {

StarsController& Build(Engine::View& parent, Engine::Vec2 anchor, Engine::Vec2 position, float starSize) {
    const float spacing = starSize * 0.22f;
    const float width = StarsController::kStarCount * starSize + (StarsController::kStarCount - 1) * spacing;
    Engine::View& row = Engine::Anchored(parent, "stars", anchor, position, {width, starSize});
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = Engine::ChildAlignment::MiddleLeft;
    auto& stars = row.AddComponent<StarsController>();
    for (int value = 1; value <= StarsController::kStarCount; ++value) {
        Engine::View& star = row.CreateChild("starButtons");
        star.sizeDelta = {starSize, starSize};
        auto& shape = EndGameLook::AddShape(star, StarsController::kOffColor, Engine::Shape::Kind::Star);
        shape.innerRatio = 0.48f;
        shape.raycastTarget = true;
        auto& button = star.AddComponent<Engine::Button>();
        button.onClick.Subscribe(stars.Watch(), [&stars, value] { stars.OnClickStar(value); });
        stars.starButtons.emplace_back(button);
    }
    return stars;
}

} // namespace Tavo::Ludara::StarsControllerTemplate
