#pragma once
// A deck file: the class `Local.Deck` (`id`, `name`, `cards`) whose `cards` is a generic list of
// `Local.Card` (`id`, `deckId`, `categoryId`, `answers`, `hints`, the last two generic lists of
// strings).

#include "local/records/Deck.h"
#include "platform/nrbf/Codec.h"

namespace Platform::Nrbf {

template <>
struct Codec<Tavo::Ludara::Deck> {
    static std::vector<std::uint8_t> Write(const Tavo::Ludara::Deck& deck);
    static Result<Tavo::Ludara::Deck> Read(const Graph& graph);
};

} // namespace Platform::Nrbf
