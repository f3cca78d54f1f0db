#include "server/decks/FileAnswer.h"

#include <string>

#include "platform/core/Log.h"
#include "server/decks/ContentType.h"

namespace Tavo::Ludara::Server {

HttpAnswer AnswerFromFolder(FileCache& cache, std::string_view target, std::string_view logTag, ServedFilter allowed) {
    FileCache::Result file = cache.Get(target);
    switch (file.kind) {
    case ServedFolder::Lookup::Kind::Refused: {
        // In the request's own log line, which says which target it was.
        HttpAnswer refusal = HttpAnswer::Text(404, "not found\n");
        refusal.logNote = Platform::Log::TaggedLine(logTag, "refused: " + file.reason);
        return refusal;
    }
    case ServedFolder::Lookup::Kind::Missing:
        return HttpAnswer::Text(404, "not found\n");
    case ServedFolder::Lookup::Kind::Found:
        break;
    }
    if (allowed != nullptr && !allowed(file.relative)) return HttpAnswer::Text(404, "not found\n");
    if (!file.bytes) {
        Platform::Log::Error(Platform::Log::TaggedLine(logTag, "cannot read " + file.relative));
        return HttpAnswer::Text(500, "the file cannot be read\n");
    }
    return HttpAnswer::Shared(std::move(file.bytes), std::string(ContentTypeFor(file.relative)));
}

} // namespace Tavo::Ludara::Server
