#include "match/controller/BaseGameController.h"

namespace Tavo::Ludara {

Engine::Routine BaseGameController::WaitSomeTimeTo(float delay, std::function<void()> callback) {
    co_await Engine::WaitForSeconds(delay);
    if (callback) callback();
}

} // namespace Tavo::Ludara
