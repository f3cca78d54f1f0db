#pragma once
// The roulette's template ("RoletaCanvas"), drawn from the kit's shapes so it reads at a glance on
// a phone: a big wheel of twenty wedges (cards in their colours on every other one) under an
// orange pointer, the skill bar with its zone and cursor, a large stop button (a tap anywhere on
// the screen stops too), the result texts and the drawn card that comes forward on a win.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::RouletteTemplate {

void Build(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::RouletteTemplate
