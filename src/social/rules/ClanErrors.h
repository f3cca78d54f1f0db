#pragma once
// The texts of the clan calls' error codes, shown in the "ERRO" popup wherever a clan answer
// comes back with a code other than 0.

#include <string_view>

namespace Tavo::Ludara::ClanErrors {

inline constexpr std::string_view kTitle = "ERRO";

// The message for a non-zero code; unknown codes get the internal-error text.
std::string_view Text(int code);

} // namespace Tavo::Ludara::ClanErrors
