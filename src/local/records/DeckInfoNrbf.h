#pragma once
// The stored deck catalogue ("decksinfo"): a generic list of the class `Local.DeckInfo` with the
// public fields `id` (Int32), `name` (String), `cardCount` (Int32) and `onlyVip` (Boolean), the
// entry's members as the catalogue names them. A reader accepts the class in any namespace.

#include <vector>

#include "local/records/DeckInfo.h"
#include "platform/nrbf/Codec.h"

namespace Platform::Nrbf {

template <>
struct Codec<std::vector<Tavo::Ludara::DeckInfo>> {
    static std::vector<std::uint8_t> Write(const std::vector<Tavo::Ludara::DeckInfo>& entries);
    static Result<std::vector<Tavo::Ludara::DeckInfo>> Read(const Graph& graph);
};

} // namespace Platform::Nrbf
