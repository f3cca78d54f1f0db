#pragma once
// The current tournament of the login answer. The ...Seconds members count down to its dates;
// they are never read from JSON but appear in the text form written to the debug log.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/DateTime.h"
#include "platform/json/Decimal.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct Torneio {
    enum class TorneioFase : int { SemTorneioEmAndamento = 0, Pre = 1, EmAndamento = 2, Encerrado = 3 };

    int IdTorneio = 0;
    std::optional<Platform::Json::DateTime> DataInicio;
    std::optional<Platform::Json::DateTime> DataFim;
    std::optional<Platform::Json::DateTime> DivulgacaoInicio;
    std::optional<Platform::Json::DateTime> DivulgacaoFim;
    std::optional<Platform::Json::DateTime> HoraLogin;
    std::string ImagePopup1;
    std::string ImagePopup2;
    int QuantidadePremiados = 0;
    std::optional<Platform::Json::Decimal> Price;
    TorneioFase Fase = TorneioFase::SemTorneioEmAndamento;
    std::string UrlRegulamento;

    // Whole seconds from now (universal time) until the date; 0 once it has passed or when absent.
    std::int64_t DataInicioSeconds() const;
    std::int64_t DataFimSeconds() const;
    std::int64_t DivulgacaoInicioSeconds() const;
    std::int64_t DivulgacaoFimSeconds() const;
    static std::int64_t SecondsUntil(const std::optional<Platform::Json::DateTime>& date, Platform::Json::DateTime now);

    // The record as JSON, the countdowns included; for the debug log.
    std::string ToString() const;

    static constexpr auto JsonMembers() {
        using Platform::Json::Computed;
        return std::tuple{
            LUDARA_JSON_FIELD(Torneio, IdTorneio),
            LUDARA_JSON_FIELD(Torneio, DataInicio),
            LUDARA_JSON_FIELD(Torneio, DataFim),
            LUDARA_JSON_FIELD(Torneio, DivulgacaoInicio),
            LUDARA_JSON_FIELD(Torneio, DivulgacaoFim),
            LUDARA_JSON_FIELD(Torneio, HoraLogin),
            LUDARA_JSON_FIELD(Torneio, ImagePopup1),
            LUDARA_JSON_FIELD(Torneio, ImagePopup2),
            LUDARA_JSON_FIELD(Torneio, QuantidadePremiados),
            LUDARA_JSON_FIELD(Torneio, Price),
            LUDARA_JSON_FIELD(Torneio, Fase),
            LUDARA_JSON_FIELD(Torneio, UrlRegulamento),
            Computed<Torneio>("DataInicioSeconds", [](const Torneio& t) { return t.DataInicioSeconds(); }),
            Computed<Torneio>("DataFimSeconds", [](const Torneio& t) { return t.DataFimSeconds(); }),
            Computed<Torneio>("DivulgacaoInicioSeconds", [](const Torneio& t) { return t.DivulgacaoInicioSeconds(); }),
            Computed<Torneio>("DivulgacaoFimSeconds", [](const Torneio& t) { return t.DivulgacaoFimSeconds(); })};
    }
};

} // namespace Tavo::Ludara
