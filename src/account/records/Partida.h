#pragma once
// One past match of a player's history (answer of "UserDetailsPartidas": a list of these).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct PictureHosts;

struct Partida {
    // One participant. Built from the members "idAvatar", "avatar" and "sFacebook" (the
    // participant's Facebook user id), which fix IdAvatar and the picture address Avatar.
    struct Jogador {
        Jogador(int idAvatar, const std::string& avatar, const std::string& sFacebook);

        int IdAvatar = 0;
        std::string Avatar;
        int Id = 0;
        int IdTavo = 0;
        std::string Apelido;
        bool Vencedor = false;
        int Posicao = 0;
        int Cor = 0;
        bool hasAbandoned = false;
        bool hasEliminated = false;
        bool hasDeservedPoints = false;

        // The picture address of a participant with the given avatar, with these hosts.
        static std::string AvatarAddress(int idAvatar, const std::string& avatar, const std::string& sFacebook,
                                         const PictureHosts& hosts);

        static Jogador JsonConstruct(Platform::Json::ObjectReader& reader);
        static constexpr auto JsonMembers() {
            using Platform::Json::WrittenField;
            return std::tuple{WrittenField("IdAvatar", &Jogador::IdAvatar), WrittenField("Avatar", &Jogador::Avatar),
                              LUDARA_JSON_FIELD(Jogador, Id),           LUDARA_JSON_FIELD(Jogador, IdTavo),
                              LUDARA_JSON_FIELD(Jogador, Apelido),      LUDARA_JSON_FIELD(Jogador, Vencedor),
                              LUDARA_JSON_FIELD(Jogador, Posicao),      LUDARA_JSON_FIELD(Jogador, Cor),
                              LUDARA_JSON_FIELD(Jogador, hasAbandoned), LUDARA_JSON_FIELD(Jogador, hasEliminated),
                              LUDARA_JSON_FIELD(Jogador, hasDeservedPoints)};
        }
    };

    std::int64_t IdJogo = 0;
    std::string IdRoom;
    bool Vencedor = false;
    int Posicao = 0;
    std::optional<Platform::Json::DateTime> Data;
    std::vector<Jogador> Jogadores;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Partida, IdJogo),  LUDARA_JSON_FIELD(Partida, IdRoom),
                          LUDARA_JSON_FIELD(Partida, Vencedor), LUDARA_JSON_FIELD(Partida, Posicao),
                          LUDARA_JSON_FIELD(Partida, Data),    LUDARA_JSON_FIELD(Partida, Jogadores)};
    }
};

} // namespace Tavo::Ludara
