#include "match/endgame/ScoreboardFigure.h"

#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "match/controller/MatchColors.h"
#include "match/endgame/FinalStandings.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/records/Player.h"

namespace Tavo::Ludara {

void ScoreboardFigure::ShowAvatar(Engine::Image* avatar, Engine::View* figure, const Player& player, bool online) {
    const bool picture = online && player.avatar != nullptr && avatar != nullptr;
    if (avatar != nullptr) {
        // Sprites never change once made, so the image may share the player's picture.
        if (picture) avatar->sprite = std::const_pointer_cast<Engine::Sprite>(player.avatar);
        avatar->view().SetActive(picture);
    }
    if (figure != nullptr) {
        figure->color = ToEngine(player.color);
        figure->SetActive(!picture);
    }
}

void ScoreboardFigure::ShowRank(Engine::Image* rank, const std::vector<std::shared_ptr<Engine::Sprite>>& patents,
                                const Player& player, bool online) {
    if (rank == nullptr) return;
    const auto index = static_cast<std::size_t>(player.patent - 1);
    if (online && player.patent >= 1 && index < patents.size() && patents[index] != nullptr) rank->sprite = patents[index];
    rank->view().SetActive(online);
}

std::string ScoreboardFigure::ScoreText(const Player& player, bool online) {
    return std::to_string(FinalStandings::ValueOf(player, online)) + PlacarEndGame::kPointsSuffix;
}

} // namespace Tavo::Ludara
