#pragma once
// A seat the server plays: it reads the match as a person's client does (plus the round's card)
// and answers through the same requests. On its turn, once the clock runs, it opens the first
// unopened hint after a pause; when the hint shows it reads it, then either types ("ty", a few
// times) and guesses — right with its skill's chance for the hints open, else a plausible wrong
// answer — or passes. Every request of a turn leaves before the clock's end. What it will do is a
// plan of timed requests, made when something happens (the clock starting, its hint showing), so
// a new kind of move is a new planner. Seeded: the same messages at the same times replay alike.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/rules/MatchRandom.h"
#include "server/game/bots/BotPace.h"
#include "server/game/bots/BotSkill.h"
#include "server/game/referee/MatchServices.h"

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
    void NewTurn(const Wire::Object& params);
    void ClockTick(const Wire::Object& params, MatchTime now);
    void HintShown(const Wire::Object& params, MatchTime now);
    void GuessShown(const Wire::Object& params);
    void EndTurn();

    // The planners: what the bot does from a moment of its turn on.
    void PlanHint(MatchTime now);
    void PlanAnswer(MatchTime now);
    void PlanGuess(MatchTime now, std::string guess);
    void PlanPass(MatchTime now);

    std::optional<int> FirstUnopenedHint() const;
    int HintsOpen() const;
    bool Chance(int permille);
    MatchTime Draw(MatchTime min, MatchTime max);
    // When a planned request leaves: as planned, but never later than the clock allows.
    MatchTime Due(const Planned& planned) const;
    PlayerRequest Request(std::string cmd, Wire::Object params = {}) const;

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
};

} // namespace Tavo::Ludara::Server
