#pragma once
// The services a match needs from outside the game server, each behind its own small interface:
// the cards to deal (the deck folder), the place a finished match is recorded (the account
// database), and the bot accounts that fill ranked rooms. The program implements them in
// server/app; the referee and the lobby know only these.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "match/rules/MatchRandom.h"
#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server {

class CardSource {
public:
    virtual ~CardSource() = default;
    // The categories that have at least one card.
    virtual std::vector<CategoryType> Categories() const = 0;
    // A card of that category not among `played` ((deckId, cardId) pairs), picked with `random`;
    // none when the category has no card left.
    virtual std::optional<MatchCard> Draw(CategoryType category, const std::set<std::pair<int, int>>& played,
                                          MatchRandom& random) const = 0;
};

class MatchRecorder {
public:
    virtual ~MatchRecorder() = default;
    // Called once per finished match, on the zone's strand; must not block for long.
    virtual void Record(const MatchResult& result) = 0;
};

// A bot's account: a profile like anyone's, flagged as a bot.
struct BotAccount {
    std::int64_t accountId = 0;
    std::string nickname;
    std::string avatar;
    int level = 1;
    int patente = 1;
};

class BotRoster {
public:
    virtual ~BotRoster() = default;
    // Up to `count` bot accounts, none of them in `busy` (accounts already seated somewhere);
    // creates bot accounts when there are too few.
    virtual std::vector<BotAccount> Take(int count, const std::set<std::int64_t>& busy) = 0;
};

// A seat the server plays itself (a bot). The room adapter shows it every message addressed to
// its seat, as a person's client would receive it, and asks it what it does once NextDue comes.
class SeatAgent {
public:
    virtual ~SeatAgent() = default;
    // `card`: the running round's card, null between rounds; the one thing a bot is told that no
    // person's client is.
    virtual void See(const RefereeMessage& message, const MatchCard* card, MatchTime now) = 0;
    // When the agent next wants to act; none while it only waits.
    virtual std::optional<MatchTime> NextDue() const = 0;
    // The requests it sends now (possibly none); called at or after NextDue.
    virtual std::vector<PlayerRequest> Act(MatchTime now) = 0;
};

// Makes the agent of a bot's seat; the seed makes its behaviour replayable.
using SeatAgentFactory = std::function<std::unique_ptr<SeatAgent>(const MatchSeat& seat, std::uint32_t seed)>;

} // namespace Tavo::Ludara::Server
