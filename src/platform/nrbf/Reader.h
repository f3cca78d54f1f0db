#pragma once
// Reads a stream of the binary object-serialisation format into a Graph. It only builds the
// graph: no type named in the stream is looked up or created. Anything malformed, truncated,
// over the limits or cyclic gives an error text instead of a graph.

#include <cstdint>
#include <span>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Limits.h"
#include "platform/nrbf/Result.h"

namespace Platform::Nrbf {

class Reader {
public:
    static Result<Graph> Read(std::span<const std::uint8_t> bytes, const Limits& limits = {});
};

} // namespace Platform::Nrbf
