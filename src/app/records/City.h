#pragma once

#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A city of the profile form's state-and-city list.
struct City {
    std::string id;
    std::string nome;

    static constexpr auto JsonMembers() { return std::tuple{LUDARA_JSON_FIELD(City, id), LUDARA_JSON_FIELD(City, nome)}; }
};

} // namespace Tavo::Ludara
