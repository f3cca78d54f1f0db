#include <memory>

#include <boost/asio/steady_timer.hpp>

#include "server/game/Zone.h"
#include "server/game/lobby/LobbyTimer.h"

namespace Tavo::Ludara::Server {

void SteadyLobbyTimer::After(Zone& zone, std::chrono::milliseconds delay, std::function<void()> work) {
    auto timer = std::make_shared<boost::asio::steady_timer>(zone.strand(), delay);
    // The handler keeps its timer alive until it has run.
    timer->async_wait([timer, work = std::move(work)](const boost::system::error_code& error) {
        if (!error) work();
    });
}

} // namespace Tavo::Ludara::Server
