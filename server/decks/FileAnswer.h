#pragma once
// The answer of a file host for one target: the cached file with its content type, or 404 for a
// target that is missing or refused (a refusal carries a note under `logTag` for the request's log
// line, so a probe learns nothing from the answer but the operator sees it), or 500 for a file that cannot be read.
// The deck host and the avatar storage answer alike through it.

#include <string_view>

#include "server/decks/FileCache.h"
#include "server/http/HttpExchange.h"

namespace Tavo::Ludara::Server {

// `allowed` says whether a found file (its path below the folder) may be served at all; one that
// may not is a plain 404.
using ServedFilter = bool (*)(std::string_view relative);

HttpAnswer AnswerFromFolder(FileCache& cache, std::string_view target, std::string_view logTag,
                            ServedFilter allowed = nullptr);

} // namespace Tavo::Ludara::Server
