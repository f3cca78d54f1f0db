#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A clan, as the clan calls send and receive it.
struct Cla {
    std::int64_t Id = 0;
    std::string Nome;
    std::string Tag;
    int IdEscudo = 0;
    int MembersAmount = 0;
    std::int64_t Pontos = 0;

    // The record that stands for "no clan": Id −1, emblem 0, no name or tag.
    static Cla NoClan() {
        Cla none;
        none.Id = -1;
        return none;
    }

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Cla, Id),       LUDARA_JSON_FIELD(Cla, Nome),          LUDARA_JSON_FIELD(Cla, Tag),
                          LUDARA_JSON_FIELD(Cla, IdEscudo), LUDARA_JSON_FIELD(Cla, MembersAmount), LUDARA_JSON_FIELD(Cla, Pontos)};
    }
};

} // namespace Tavo::Ludara
