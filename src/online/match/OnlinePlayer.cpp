/*
 * Turns server data into Player objects. Both entry points fill the common fields in one place,
 * then add what only their source has, and finally ask for the avatar by name. The picture is
 * written into the player later by a callback, which does not keep the player alive.
 */
#include "online/match/OnlinePlayer.h"

#include <string>

#include "net/webapi/ServerManager.h"

namespace Tavo::Ludara::OnlinePlayer {
namespace {

// The fields both sources share, under the same names.
std::shared_ptr<Player> Fill(const Wire::Object& fields, std::string name) {
    auto player = std::make_shared<Player>();
    player->name = std::move(name);
    player->color = ColorOf(fields.GetInt("color").value_or(0));
    player->idUsuario = fields.GetInt("id").value_or(0);
    player->idTavo = fields.GetInt("idTavo").value_or(0);
    player->level = fields.GetInt("level").value_or(0);
    // A missing rank becomes 1, not 0 like the other numbers, because ranks count from 1.
    player->patent = fields.GetInt("patente").value_or(1);
    return player;
}

// The picture lands on the player only if the match still holds it.
void RequestAvatar(const std::shared_ptr<Player>& player, const std::string& avatarName) {
    std::weak_ptr<Player> target = player;
    ServerManager::instance().GetAvatarSprite(avatarName, [target](std::shared_ptr<Engine::Sprite> picture) {
        // The lock fails once the last owner of the player is gone, and the late picture is then
        // simply dropped.
        if (auto owner = target.lock()) owner->avatar = std::move(picture);
    });
}

} // namespace

MatchColor ColorOf(int colorNumber) {
    // Valid numbers run from 0 to the table's size minus 1; both -1 and the size itself give entry
    // 0, as does a missing "color".
    if (colorNumber < 0 || static_cast<std::size_t>(colorNumber) >= Player::Colors.size()) return Player::Colors.front();
    return Player::Colors[static_cast<std::size_t>(colorNumber)];
}

std::shared_ptr<Player> FromUser(const Wire::User& user) {
    auto player = Fill(user.vars, user.name);
    RequestAvatar(player, user.vars.GetString("avatar").value_or(""));
    return player;
}

std::shared_ptr<Player> FromObject(const Wire::Object& playerObject) {
    auto player = Fill(playerObject, playerObject.GetString("name").value_or(""));
    // Only a reconnect brings points and a disconnected flag; they are read here so that a running
    // match resumes with its standings.
    player->points = playerObject.GetByte("pts").value_or(0);
    player->isDisconnected = playerObject.GetBool("disc").value_or(false);
    RequestAvatar(player, playerObject.GetString("avatar").value_or(""));
    return player;
}

} // namespace Tavo::Ludara::OnlinePlayer
