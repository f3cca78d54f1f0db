/*
 * Converts stored matches into the rows of a player's history, in the order given. Each row lists
 * all seats as participants and lifts the result of one account's seat to the row itself.
 */
#include "server/web/PartidaRows.h"

#include <chrono>

#include "server/accounts/GameEconomy.h"

namespace Tavo::Ludara::Server {
namespace {

// Deserved points are not stored as a flag: any seat with more than 0 points counts.
Partida::Jogador Participant(const PastSeat& seat) {
    Partida::Jogador player(seat.avatarId, seat.avatar, "");
    player.Avatar = seat.avatar;
    player.Id = static_cast<int>(seat.accountId);
    player.IdTavo = static_cast<int>(seat.accountId + GameEconomy::kTavoIdOffset);
    player.Apelido = seat.nickname;
    player.Vencedor = seat.winner;
    player.Posicao = seat.position;
    player.hasAbandoned = seat.abandoned;
    player.hasDeservedPoints = seat.points > 0;
    return player;
}

Partida Row(const PastMatch& match, std::int64_t accountId) {
    Partida row;
    row.IdJogo = match.id;
    row.IdRoom = match.room;
    row.Data = Platform::Json::DateTime(std::chrono::milliseconds(match.endedAt));
    for (const PastSeat& seat : match.seats) {
        // Copies the viewed account's result to the row. If no seat belongs to that account,
        // Vencedor and Posicao keep their defaults; the participants are listed either way.
        if (seat.accountId == accountId) {
            row.Vencedor = seat.winner;
            row.Posicao = seat.position;
        }
        row.Jogadores.push_back(Participant(seat));
    }
    return row;
}

} // namespace

std::vector<Partida> PartidaRows(const std::vector<PastMatch>& matches, std::int64_t accountId) {
    std::vector<Partida> rows;
    rows.reserve(matches.size());
    for (const PastMatch& match : matches) rows.push_back(Row(match, accountId));
    return rows;
}

} // namespace Tavo::Ludara::Server
