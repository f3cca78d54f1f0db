#pragma once

#include <tuple>
#include <vector>

#include "app/records/State.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The states in the order the profile form lists them; a state's position fixes its IdEstado.
struct StateCityData {
    std::vector<State> estados;

    static constexpr auto JsonMembers() { return std::tuple{LUDARA_JSON_FIELD(StateCityData, estados)}; }
};

} // namespace Tavo::Ludara
