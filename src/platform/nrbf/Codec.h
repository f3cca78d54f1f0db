#pragma once
// The link between a record type and its stream. Each stored type specialises Codec<T> with
//   static std::vector<std::uint8_t> Write(const T&);
//   static Result<T> Read(const Graph&);
// next to its mapping, and the storage classes serialise any T that has one.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Result.h"

namespace Platform::Nrbf {

template <typename T>
struct Codec;

template <typename T>
Result<T> Decode(std::span<const std::uint8_t> bytes, const Limits& limits = {}) {
    Result<Graph> graph = Reader::Read(bytes, limits);
    if (!graph) return Result<T>::Fail(graph.Error());
    return Codec<T>::Read(graph.Value());
}

template <typename T>
std::vector<std::uint8_t> Encode(const T& value) {
    return Codec<T>::Write(value);
}

} // namespace Platform::Nrbf
