#pragma once
// The home screen "ScreenMainMenu": the two play buttons with the match's energy price (the
// cost is taken from the shown balance ahead of the server and given back if the screen comes
// back without a match), the ranking and tournament entries with the tournament countdown, the
// 15-second penalty after leaving a ranked room, and the clan-invitation question.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"

namespace Tavo::Ludara {

class ScreenMainMenu : public Engine::Component {
public:
    static constexpr float kBanSeconds = 15;
    static constexpr float kBanPanelMoveSeconds = 0.5f;
    static constexpr const char* kInvitationTitle = "CONVITE";
    static constexpr const char* kBeforeStart = "O PRÓXIMO TORNEIO SE INICIA EM:\n";
    static constexpr const char* kBeforeEnd = "O TORNEIO ACABA EM:\n";
    static constexpr const char* kEnded = "TORNEIO ENCERRADO!";

    Engine::Weak<Engine::Text> textPlayPrice;
    Engine::Weak<Engine::Text> textPlayFriendsPrice;
    Engine::Weak<Engine::Text> textTournament;
    Engine::Weak<Engine::View> tournamentTab;
    Engine::Weak<Engine::View> banPanel;
    Engine::Weak<Engine::Text> banText;
    Engine::Weak<Engine::Button> btJogarRank;
    int banPanelPosYShow = 0;
    int banPanelPosYHide = 0;

    void OnClickPlay();
    void OnClickPlayFriends();
    void OnClickRanking();
    void OnClickTournament();
    void OnClickMoreGames();

    // "01 DIAS 02 HORAS 03 MIN 04 SEG"; the days only when not 0, negatives read as 0.
    static std::string FormatRemaining(std::int64_t seconds);
    static std::string InvitationText(const std::string& clanName);

protected:
    void Awake() override;

private:
    // Takes the match's cost from the shown balance ahead of the server.
    static void TakeMatchCost();
    Engine::Routine TournamentCountdown();
    Engine::Routine BanCountdown();
    void SetBanPanel(bool shown);

    // Engine time (unscaled) when the screen was shown: the tournament's clock runs from here.
    double startTime_ = 0;
};

} // namespace Tavo::Ludara
