#include "match/players/PlayerStripTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "match/players/PlayerSnippet.h"
#include "match/players/PlayerSnippetTemplate.h"
#include "match/players/PlayerStrip.h"

namespace Tavo::Ludara::PlayerStripTemplate {

void Build(Engine::View& root) {
    root.anchorMin = root.anchorMax = {0.5f, 1};
    root.sizeDelta = {1880, 130};
    Engine::View& cards = root.CreateChild("container");
    cards.anchorMin = {0, 0};
    cards.anchorMax = {1, 1};
    cards.sizeDelta = {0, 0};
    auto& row = cards.AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = 26;
    row.childAlignment = Engine::ChildAlignment::MiddleCenter;
    auto& strip = root.AddComponent<PlayerStrip>();
    strip.stripPrefab = PlayerSnippet::kTemplateName;
    strip.container = cards;
}

void Register(Engine::TemplateRegistry& templates) {
    templates.Register(PlayerStrip::kTemplateName, &Build);
    PlayerSnippetTemplate::Register(templates);
}

} // namespace Tavo::Ludara::PlayerStripTemplate
