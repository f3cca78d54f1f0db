#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "app/records/City.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A state of the profile form's list: two-letter code, display name and its cities.
struct State {
    std::string uf;
    std::string nome;
    std::vector<City> cidades;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(State, uf), LUDARA_JSON_FIELD(State, nome), LUDARA_JSON_FIELD(State, cidades)};
    }
};

} // namespace Tavo::Ludara
