#pragma once
// A seat the server plays: it reads the match as a person's client does (plus the round's card)
// and answers through the same requests. On its turn, once the clock runs, it opens the first
// unopened hint after a pause; when the hint shows it reads it, then either types ("ty", a few
// times) and guesses — right with its skill's chance for the hints open, else a plausible wrong
// answer — or passes. Every request of a turn leaves before the clock's end. What it will do is a
// plan of timed requests, made when something happens (the clock starting, its hint showing), so
// a new kind of move is a new planner. Seeded: the same messages at the same times replay alike.
// Cards and the roulette (BotCards.cpp): it stops the roulette after a person's pause (missing
// it now and then), chooses the target of its own special hints, and now and then plays the
// cards it holds, as far as it knows them from its messages, at moments that allow them.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/records/HintType.h"
#include "match/rules/MatchRandom.h"
#include "server/game/bots/BotPace.h"
#include "server/game/bots/BotSkill.h"
#include "server/game/referee/MatchServices.h"
#include "server/game/referee/PowerUpHand.h"

namespace Tavo::Ludara::Server {

class Bot final : public SeatAgent {
public:
    Bot(int tavoId, BotSkill skill, BotPace pace, std::uint32_t seed);

    void See(const RefereeMessage& message, const MatchCard* card, MatchTime now) override;
    std::optional<MatchTime> NextDue() const override;
    std::vector<PlayerRequest> Act(MatchTime now) override;

    // Bots for the seats the server plays, their skill from the seat's level.
    static SeatAgentFactory Factory(BotPace pace);

private:
    struct Planned {
        MatchTime due;
        PlayerRequest request;
    };

    void Learn(const MatchCard& card);
    void NewRound();
    void NewTurn(const Wire::Object& params, MatchTime now);
    void ClockTick(const Wire::Object& params, MatchTime now);
    void HintShown(const Wire::Object& params, MatchTime now);
    void GuessShown(const Wire::Object& params);
    void EndTurn();

    // Cards and the roulette.
    void RoundCards(MatchTime now);
    void SpecialShown(HintType type, const Wire::Object& params, MatchTime now);
    void TargetSettled(const Wire::Object& params, MatchTime now);
    void CardPlayed(const std::string& cmd, const Wire::Object& params, MatchTime now);
    void OutOfTurnOver();
    void PlanRoulette(MatchTime now);
    void PlanTarget(MatchTime now, std::optional<int> preselected);
    // A card it may play while another player's turn runs, after that player's hint.
    void PlanCardUse(MatchTime now);
    void PlanCategory(MatchTime now);
    void PlanOutOfTurnGuess(MatchTime now);
    bool CardsAllowed() const { return !over_ && !interrupted_ && !ownTurn_ && current_ != tavoId_; }

    // The planners: what the bot does from a moment of its turn on.
    void PlanHint(MatchTime now);
    void PlanAnswer(MatchTime now);
    // `shown`: the typing carries the text so far (an out-of-turn guess's popup shows it).
    void PlanGuess(MatchTime now, std::string guess, bool shown = false);
    void PlanPass(MatchTime now);

    std::optional<int> FirstUnopenedHint() const;
    int HintsOpen() const;
    bool Chance(int permille);
    MatchTime Draw(MatchTime min, MatchTime max);
    // When a planned request leaves: as planned, but never later than the clock allows.
    MatchTime Due(const Planned& planned) const;
    PlayerRequest Request(std::string cmd, Wire::Object params = {}) const;
    // Adds a request to the plan, which stays in the order the requests fall due.
    void Plan(MatchTime due, PlayerRequest request);

    int tavoId_;
    BotSkill skill_;
    BotPace pace_;
    MatchRandom random_;

    // The round: what the card says and what the table has seen of it.
    std::optional<std::pair<int, int>> card_;
    CategoryType category_ = CategoryType::Person;
    std::vector<std::string> answers_;
    std::vector<bool> opened_;
    std::vector<std::string> tried_;

    // The turn, while it is this bot's.
    bool ownTurn_ = false;
    bool clockRunning_ = false;
    bool awaitingHint_ = false;
    MatchTime clockEnd_{0};
    std::vector<Planned> plan_;
    bool over_ = false;
    bool openedThisTurn_ = false;

    // The table and the cards, as this seat is told them.
    std::vector<int> order_;
    std::vector<int> away_;
    int current_ = -1;
    bool rouletteNext_ = false;  // none at the first round, nor after a cancelled question
    bool categoryChosen_ = false;
    bool interrupted_ = false;   // a target choice or an out-of-turn guess is on
    bool resumeNext_ = false;    // the next "nt" gives an interrupted turn back
    HintType special_ = HintType::Normal;
    PowerUpHand cards_;
};

} // namespace Tavo::Ludara::Server
