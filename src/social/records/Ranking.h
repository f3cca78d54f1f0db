#pragma once
// One player's entry of a ranking, with the ranking request and answers nested in it.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Decimal.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct Ranking {
    enum class EnTipoRanking : int { MENSAL = 1, SEMANAL = 2, DIARIO = 3, TORNEIO = 4 };
    struct RankingSemanal;
    struct RankingNovo;
    struct RankingGeral;

    int IdUsuario = 0;
    std::int64_t Posicao = 0;
    int NuIndex = 0;
    std::string Apelido;
    std::string Foto;
    Platform::Json::Decimal Vitorias;
    Platform::Json::Decimal Jogos;
    Platform::Json::Decimal Ratio;
    int Nivel = 0;
    int Pontos = 0;
    int PontosGeral = 0;
    int IdRavaVizar = 0;
    int IdPatente = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Ranking, IdUsuario),   LUDARA_JSON_FIELD(Ranking, Posicao),
                          LUDARA_JSON_FIELD(Ranking, NuIndex),     LUDARA_JSON_FIELD(Ranking, Apelido),
                          LUDARA_JSON_FIELD(Ranking, Foto),        LUDARA_JSON_FIELD(Ranking, Vitorias),
                          LUDARA_JSON_FIELD(Ranking, Jogos),       LUDARA_JSON_FIELD(Ranking, Ratio),
                          LUDARA_JSON_FIELD(Ranking, Nivel),       LUDARA_JSON_FIELD(Ranking, Pontos),
                          LUDARA_JSON_FIELD(Ranking, PontosGeral), LUDARA_JSON_FIELD(Ranking, IdRavaVizar),
                          LUDARA_JSON_FIELD(Ranking, IdPatente)};
    }
};

// The players' ranking answer: the entries in ranking order and the last period's winners.
struct Ranking::RankingSemanal {
    std::vector<Ranking> ListaRanking;
    std::vector<Ranking> ListaVencedores;
    EnTipoRanking Tipo{};
    std::int64_t TempoFim = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(RankingSemanal, ListaRanking), LUDARA_JSON_FIELD(RankingSemanal, ListaVencedores),
                          LUDARA_JSON_FIELD(RankingSemanal, Tipo), LUDARA_JSON_FIELD(RankingSemanal, TempoFim)};
    }
};

// The ranking request.
struct Ranking::RankingNovo {
    int IdUsuario = 0;
    int Quantidade = 0;
    int Pagina = 0;
    std::string Versao;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(RankingNovo, IdUsuario), LUDARA_JSON_FIELD(RankingNovo, Quantidade),
                          LUDARA_JSON_FIELD(RankingNovo, Pagina), LUDARA_JSON_FIELD(RankingNovo, Versao)};
    }
};

// Declared by the web API beside the others; the client does not use it.
struct Ranking::RankingGeral {
    std::optional<Ranking> MeuRanking;
    std::vector<Ranking> ListaRanking;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(RankingGeral, MeuRanking), LUDARA_JSON_FIELD(RankingGeral, ListaRanking)};
    }
};

} // namespace Tavo::Ludara
