#pragma once
// Plays the referee's side of a match for one bot, message by message, on a hand-stepped clock:
// the round and turn messages a person's client would get, the clock's "cdu" each second, and
// the answers to the bot's own requests ("h" shows the hint, "g" is judged against the card).
// Every request the bot sends is kept with the time it left.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/records/HintType.h"
#include "server/game/bots/Bot.h"

namespace BotTest {

using namespace Tavo::Ludara::Server;
using Tavo::Ludara::HintType;

inline constexpr int kBotId = 1000007;
inline constexpr int kOtherId = 1000002;

struct Sent {
    MatchTime at{0};
    PlayerRequest request;

    bool operator==(const Sent& other) const {
        return at == other.at && request.cmd == other.request.cmd && request.params == other.request.params;
    }
};

// How one turn of the script goes.
struct Turn {
    int turnOf = kBotId;
    // Hints the other players opened earlier in the round: 0 to openedBefore − 1.
    int openedBefore = 0;
    // The first "cdu" of the turn; none: the clock never starts.
    std::optional<int> clockSeconds = 30;
    // What the bot's hint turns out to be.
    HintType hintType = HintType::Normal;
    // Messages the bot does not act on, shown between the others.
    bool noise = false;
};

class BotScript {
public:
    BotScript(BotSkill skill, std::uint32_t seed, BotPace pace = {});

    // A new round, then the turn; returns what the bot sent during it.
    std::vector<Sent> PlayRound(const Turn& turn);
    // When the turn's clock reaches 0 (the referee's time-out); meaningful after PlayRound.
    MatchTime ClockEnd() const { return clockEnd_; }
    // The last "g" the script judged right.
    bool LastGuessRight() const { return lastRight_; }
    const MatchCard& Card() const { return card_; }

    void Show(const std::string& cmd, Tavo::Wire::Object params = {});

private:
    // Lets `length` pass, the bot acting whenever it is due and the script answering it.
    void RunFor(MatchTime length);
    void Answer(const PlayerRequest& request);
    void ShowNoise();

    MatchCard card_;
    Bot bot_;
    MatchTime now_{0};
    MatchTime clockEnd_{0};
    HintType hintType_ = HintType::Normal;
    bool noise_ = false;
    bool turnOver_ = false;
    bool lastRight_ = false;
    std::vector<Sent> sent_;
};

} // namespace BotTest
