#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A colour as four 8-bit channels, as the client properties file writes it: {"r":..,"g":..,"b":..,"a":..}.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Color32, r), LUDARA_JSON_FIELD(Color32, g), LUDARA_JSON_FIELD(Color32, b),
                          LUDARA_JSON_FIELD(Color32, a)};
    }
};

} // namespace Tavo::Ludara
