#include "server/decks/DeckHost.h"

#include "server/decks/FileAnswer.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "DeckHost";

} // namespace

void DeckHost::Mount(HttpRouter& router) const {
    // Every GET reaches the folder's own checks, whatever its target holds.
    router.Add(
        "GET", "/",
        [cache = cache_](const IncomingRequest& request) { return AnswerFromFolder(*cache, request.target, kLogTag); },
        RouteOptions{.prefix = true});
}

} // namespace Tavo::Ludara::Server
