#include "match/endgame/EndGameItem.h"

#include <string>

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "match/controller/MatchColors.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/endgame/ScoreboardFigure.h"
#include "match/records/Player.h"
#include "ui/RingOutline.h"

namespace Tavo::Ludara {

PlacarEndGame* EndGameItem::Scoreboard() const { return view().GetComponentInParent<PlacarEndGame>(); }

void EndGameItem::Configure(int id, int pos) {
    playerId = id;
    PlacarEndGame* scoreboard = Scoreboard();
    const std::shared_ptr<Player> player = scoreboard != nullptr ? scoreboard->PlayerOf(id) : nullptr;
    if (player == nullptr) return;
    const bool online = scoreboard->IsOnline();
    if (position) position->text = std::to_string(pos) + kPositionSuffix;
    if (nome) nome->text = player->name;
    if (auto* tinted = color.Get()) Ui::TintRing(*tinted, ToEngine(player->color));
    if (points) points->text = ScoreboardFigure::ScoreText(*player, online);
    ScoreboardFigure::ShowAvatar(avatar.Get(), bonecoDefault.Get(), *player, online);
    ScoreboardFigure::ShowRank(patent.Get(), patents, *player, online);
    // Online a final score of 0 means the player left before the end.
    if (auto* mark = disconected.Get()) mark->SetActive(online && player->score == 0);
    if (auto* frame = itsMeImage.Get(); frame != nullptr && online && scoreboard->LocalPlayerId() == id) {
        frame->color = kItsMeColor;
    }
}

void EndGameItem::OnClickProfile() {
    PlacarEndGame* scoreboard = Scoreboard();
    if (scoreboard == nullptr || !scoreboard->IsOnline()) return;
    Kelto::Audio::Play(ClipNames::kClick);
    if (EndGameOnline* connection = scoreboard->Online()) connection->OpenProfile(playerId);
}

} // namespace Tavo::Ludara
