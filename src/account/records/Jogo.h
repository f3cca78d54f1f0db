#pragma once
// Match records declared by the web API; the client neither sends nor reads them.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/DateTime.h"
#include "platform/json/Decimal.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct Jogo {
    struct JogoHistorico {
        std::int64_t IdJogo = 0;
        int IdUsuarioOponente = 0;
        std::string ApelidoOponente;
        std::string FotoOponente;
        int NivelOponente = 0;
        std::optional<Platform::Json::DateTime> DataJogo;
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(JogoHistorico, IdJogo),          LUDARA_JSON_FIELD(JogoHistorico, IdUsuarioOponente),
                              LUDARA_JSON_FIELD(JogoHistorico, ApelidoOponente), LUDARA_JSON_FIELD(JogoHistorico, FotoOponente),
                              LUDARA_JSON_FIELD(JogoHistorico, NivelOponente),   LUDARA_JSON_FIELD(JogoHistorico, DataJogo)};
        }
    };

    std::int64_t IdJogo = 0;
    std::string IdRoom;
    int IdJogador1 = 0;
    int IdJogador2 = 0;
    Platform::Json::Decimal NuPontos1;
    Platform::Json::Decimal NuPontos2;
    int IdJogadorVencedor = 0;
    int IdJogadorAbandono = 0;
    std::string TxGameState;
    std::optional<Platform::Json::DateTime> DtCriacao;
    std::optional<Platform::Json::DateTime> DAlteracao;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Jogo, IdJogo),            LUDARA_JSON_FIELD(Jogo, IdRoom),
                          LUDARA_JSON_FIELD(Jogo, IdJogador1),        LUDARA_JSON_FIELD(Jogo, IdJogador2),
                          LUDARA_JSON_FIELD(Jogo, NuPontos1),         LUDARA_JSON_FIELD(Jogo, NuPontos2),
                          LUDARA_JSON_FIELD(Jogo, IdJogadorVencedor), LUDARA_JSON_FIELD(Jogo, IdJogadorAbandono),
                          LUDARA_JSON_FIELD(Jogo, TxGameState),       LUDARA_JSON_FIELD(Jogo, DtCriacao),
                          LUDARA_JSON_FIELD(Jogo, DAlteracao)};
    }
};

} // namespace Tavo::Ludara
