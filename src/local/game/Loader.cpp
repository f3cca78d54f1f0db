#include "local/game/Loader.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/View.h"

namespace Tavo::Ludara {

Loader& Loader::Create(std::shared_ptr<LocalGameState> state, std::vector<int> cardsLeft) {
    Engine::View& view = Engine::Runtime::Current().CreateView(kViewName);
    auto& loader = view.AddComponent<Loader>();
    loader.gameState = std::move(state);
    loader.avaiableCardsId = std::move(cardsLeft);
    return loader;
}

void Loader::Awake() { runtime().DontDestroyOnLoad(view()); }

} // namespace Tavo::Ludara
