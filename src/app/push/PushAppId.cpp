#include "app/push/PushAppId.h"

#include <array>
#include <cctype>
#include <cstddef>

namespace Kelto {

bool IsPushAppId(std::string_view appID) {
    constexpr std::size_t kLength = 36;
    constexpr std::array<std::size_t, 4> kHyphens = {8, 13, 18, 23};
    if (appID.size() != kLength) return false;
    for (std::size_t i = 0; i < kLength; ++i) {
        const bool hyphenPlace = i == kHyphens[0] || i == kHyphens[1] || i == kHyphens[2] || i == kHyphens[3];
        const unsigned char c = static_cast<unsigned char>(appID[i]);
        if (hyphenPlace ? c != '-' : std::isxdigit(c) == 0) return false;
    }
    return true;
}

} // namespace Kelto
