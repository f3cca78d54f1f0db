#pragma once
// One hint of the round's card. Its id is its number on the card from 0, the index of its
// button on the hints panel and of its slot in the match state's hints.

#include <cstdint>
#include <string>
#include <utility>

#include "match/records/HintType.h"

namespace Tavo::Ludara {

struct Hint {
    std::uint8_t id = 0;
    std::string text;
    HintType type = HintType::Normal;

    Hint() = default;
    Hint(std::uint8_t hintId, std::string hintText, HintType hintType)
        : id(hintId), text(std::move(hintText)), type(hintType) {}
};

} // namespace Tavo::Ludara
