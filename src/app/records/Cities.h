#pragma once
// The state-and-city asset of the profile form (assets/Tavo/Cities.json).

#include <tuple>

#include "app/records/StateCityData.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct Cities {
    static constexpr const char* kResourcePath = "Tavo/Cities.json";

    StateCityData data;

    static constexpr auto JsonMembers() { return std::tuple{LUDARA_JSON_FIELD(Cities, data)}; }
};

} // namespace Tavo::Ludara
