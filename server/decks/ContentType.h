#pragma once
// The content type the deck host sends for a file, from its path below the served folder: the
// catalogue "decks/info" (which has no extension) is JSON, a few known extensions get their own
// type, and everything else (the deck files among it) is plain bytes.

#include <string_view>

namespace Tavo::Ludara::Server {

std::string_view ContentTypeFor(std::string_view relativePath);

} // namespace Tavo::Ludara::Server
