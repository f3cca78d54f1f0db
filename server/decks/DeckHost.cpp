#include "server/decks/DeckHost.h"

#include "platform/core/Log.h"
#include "server/decks/ContentType.h"
#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "DeckHost";

HttpAnswer Answer(FileCache& cache, const IncomingRequest& request) {
    FileCache::Result file = cache.Get(request.target);
    switch (file.kind) {
    case ServedFolder::Lookup::Kind::Refused:
        Platform::Log::Warning(
            Platform::Log::TaggedLine(kLogTag, "refused " + LogSafeText(request.target) + ": " + file.reason));
        return HttpAnswer::Text(404, "not found\n");
    case ServedFolder::Lookup::Kind::Missing:
        return HttpAnswer::Text(404, "not found\n");
    case ServedFolder::Lookup::Kind::Found:
        break;
    }
    if (!file.bytes) {
        Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, "cannot read " + file.relative));
        return HttpAnswer::Text(500, "the file cannot be read\n");
    }
    return HttpAnswer::Shared(std::move(file.bytes), std::string(ContentTypeFor(file.relative)));
}

} // namespace

void DeckHost::Mount(HttpRouter& router) const {
    // Every GET reaches the folder's own checks, whatever its target holds.
    router.Add("GET", "/", [cache = cache_](const IncomingRequest& request) { return Answer(*cache, request); },
               RouteOptions{.prefix = true});
}

} // namespace Tavo::Ludara::Server
