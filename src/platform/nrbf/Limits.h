#pragma once
// Bounds that a stream must stay within. A stream is outside input: these keep a hostile or
// damaged one from costing more than a little memory and time. Our own files are far smaller.

#include <cstddef>
#include <cstdint>

namespace Platform::Nrbf {

struct Limits {
    std::size_t maxStreamBytes = 32u << 20;
    std::size_t maxObjects = 256u << 10;
    // Member and element slots over the whole stream (a null run of 5 bytes can stand for
    // millions of elements, so bytes alone do not bound memory). About 40 bytes each.
    std::size_t maxValues = 2u << 20;
    std::int32_t maxArrayLength = 1 << 20;
    std::int32_t maxStringBytes = 1 << 20;
    std::int32_t maxMembers = 1024;
    std::int32_t maxRank = 32;
    // Nesting of inline records (structs inside structs); references do not nest.
    int maxDepth = 64;
};

} // namespace Platform::Nrbf
