#pragma once
// Turns JSON text into a Node tree. Never throws: a malformed document gives an error text.

#include <string>
#include <string_view>
#include <variant>

#include "platform/json/Node.h"

namespace Platform::Json {

// Deeper nesting than this is refused, so hostile input cannot exhaust the stack.
inline constexpr int kMaxDepth = 256;

using ParsedDocument = std::variant<Node, std::string>;

ParsedDocument ParseDocument(std::string_view text);

} // namespace Platform::Json
