#pragma once

#include <tuple>

#include "platform/json/Decimal.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// An energy balance.
struct Extrato {
    int IdUsuario = 0;
    Platform::Json::Decimal NuSaldoMoeda;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Extrato, IdUsuario), LUDARA_JSON_FIELD(Extrato, NuSaldoMoeda)};
    }
};

} // namespace Tavo::Ludara
