#pragma once
// Builds a deck card's progress bar (DeckProgress) where the card's button stands: a dark well,
// the orange fill and the words over it. It starts hidden.

namespace Engine {
class View;
}

namespace Tavo::Ludara {

class DeckProgress;

class DeckProgressTemplate {
public:
    static DeckProgress& Build(Engine::View& card);
};

} // namespace Tavo::Ludara
