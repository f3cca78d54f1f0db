#pragma once

#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// One rating given at the end of an online match, sent to the web API in a list.
struct RatingModel {
    std::string idRoom;
    int idUsuarioAutor = 0;
    int idUsuario = 0;
    int idRating = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(RatingModel, idRoom), LUDARA_JSON_FIELD(RatingModel, idUsuarioAutor),
                          LUDARA_JSON_FIELD(RatingModel, idUsuario), LUDARA_JSON_FIELD(RatingModel, idRating)};
    }
};

} // namespace Tavo::Ludara
