#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/DateTime.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The news item of the login answer.
struct NovidadeModel {
    int IdNovidade = 0;
    std::string Titulo;
    std::string Descricao;
    std::string Link;
    std::string Imagem;
    bool Ativo = false;
    bool MostrarSempre = false;
    std::optional<Platform::Json::DateTime> Inicio;
    std::optional<Platform::Json::DateTime> Fim;
    std::string TextoBotao;
    bool Ranking = false;
    bool Todos = false;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(NovidadeModel, IdNovidade), LUDARA_JSON_FIELD(NovidadeModel, Titulo),
                          LUDARA_JSON_FIELD(NovidadeModel, Descricao),  LUDARA_JSON_FIELD(NovidadeModel, Link),
                          LUDARA_JSON_FIELD(NovidadeModel, Imagem),     LUDARA_JSON_FIELD(NovidadeModel, Ativo),
                          LUDARA_JSON_FIELD(NovidadeModel, MostrarSempre), LUDARA_JSON_FIELD(NovidadeModel, Inicio),
                          LUDARA_JSON_FIELD(NovidadeModel, Fim),        LUDARA_JSON_FIELD(NovidadeModel, TextoBotao),
                          LUDARA_JSON_FIELD(NovidadeModel, Ranking),    LUDARA_JSON_FIELD(NovidadeModel, Todos)};
    }
};

} // namespace Tavo::Ludara
