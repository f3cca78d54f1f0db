#pragma once
// A player's statistics (answer of "UserDetailsInfo").

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct UsuarioEstatisticas {
    enum class EnTipoEstatisticaItem : int {
        TempoDeJogo = 1,
        NumeroDePartidas = 2,
        QuantidadeAcertosCategoria = 3,
        MediaDicasAcerto = 4,
        MediaRatingOutrosJogadores = 5,
        VitoriasConsecutivas = 6,
        TotalVitorias = 7,
        TotalDerrotas = 8,
        TropasGanhas = 9,
        TropasPerdidas = 10,
        ObjetivosMaisAtingidos = 11,
        ContinentesMaisConquistados = 12,
        TotalAtributosOutrosJogadores = 13,
    };

    struct Totalizadores {
        int Vitorias = 0;
        int Derrotas = 0;
        int Abandonos = 0;
        int Pontos = 0;
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(Totalizadores, Vitorias), LUDARA_JSON_FIELD(Totalizadores, Derrotas),
                              LUDARA_JSON_FIELD(Totalizadores, Abandonos), LUDARA_JSON_FIELD(Totalizadores, Pontos)};
        }
    };

    // The raw statistic from which an item is built (its member "data").
    struct EstatisticasResult {
        int id_estatistica = 0;
        std::string tx_titulo;
        std::optional<int> nu_valor;
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(EstatisticasResult, id_estatistica),
                              LUDARA_JSON_FIELD(EstatisticasResult, tx_titulo),
                              LUDARA_JSON_FIELD(EstatisticasResult, nu_valor)};
        }
    };

    // One title-and-value row. Built from its "data": Tipo from id_estatistica, Valor from
    // nu_valor as text ("0" when null); the item's own members, when present, are read over these.
    struct EstatisticaItem {
        explicit EstatisticaItem(const EstatisticasResult& data);

        EnTipoEstatisticaItem Tipo{};
        std::string Titulo;
        std::string Dados;
        std::string Valor;

        static EstatisticaItem JsonConstruct(Platform::Json::ObjectReader& reader);
        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(EstatisticaItem, Tipo), LUDARA_JSON_FIELD(EstatisticaItem, Titulo),
                              LUDARA_JSON_FIELD(EstatisticaItem, Dados), LUDARA_JSON_FIELD(EstatisticaItem, Valor)};
        }
    };

    int TempoJogo = 0;
    std::optional<Totalizadores> Totalizadores30Dias;
    std::optional<Totalizadores> TotalizadoresGeral;
    std::vector<EstatisticaItem> Itens;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioEstatisticas, TempoJogo),
                          LUDARA_JSON_FIELD(UsuarioEstatisticas, Totalizadores30Dias),
                          LUDARA_JSON_FIELD(UsuarioEstatisticas, TotalizadoresGeral),
                          LUDARA_JSON_FIELD(UsuarioEstatisticas, Itens)};
    }
};

} // namespace Tavo::Ludara
