#pragma once
// The two dictionaries we keep on the device: string to a boxed float, bool or string (the local
// data table) and string to string (the picture index). Both are the standard generic
// dictionary, whose stream holds `Version`, `Comparer`, `HashSize` and `KeyValuePairs` (an
// array of key/value structs, left out while the dictionary never held an entry).

#include <string>
#include <variant>

#include "platform/nrbf/Codec.h"
#include "platform/nrbf/OrderedTable.h"

namespace Platform::Nrbf {

using BoxedValue = std::variant<float, bool, std::string>;
using ObjectTable = OrderedTable<BoxedValue>;
using StringTable = OrderedTable<std::string>;

template <>
struct Codec<ObjectTable> {
    static std::vector<std::uint8_t> Write(const ObjectTable& table);
    static Result<ObjectTable> Read(const Graph& graph);
};

template <>
struct Codec<StringTable> {
    static std::vector<std::uint8_t> Write(const StringTable& table);
    static Result<StringTable> Read(const Graph& graph);
};

} // namespace Platform::Nrbf
