#pragma once

#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A level of the level table: the level starts at NuXP experience points.
struct Nivel {
    int IdNivel = 0;
    int NuXP = 0;
    std::string label;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Nivel, IdNivel), LUDARA_JSON_FIELD(Nivel, NuXP), LUDARA_JSON_FIELD(Nivel, label)};
    }
};

} // namespace Tavo::Ludara
