#pragma once
// The prizes of a round's roulette. The server draws each seat's prize when the round starts
// ("nr" lists them); a seat wins its prize only by stopping the roulette in time ("rc"), once.
// The odds, out of 100, are in docs/rules.md: a prize the seat could not hold (three of that
// kind already) is no prize.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "match/records/PowerUpType.h"
#include "match/rules/MatchRandom.h"

namespace Tavo::Ludara::Server {

class RoulettePrizes {
public:
    // Out of 100, by PowerUpType value: no card, CancelQuestion, ChooseCategory, AnytimeGuess.
    static constexpr std::array<int, 4> kOdds{40, 20, 20, 20};

    // One draw by the odds.
    static PowerUpType Draw(MatchRandom& random);

    // A round with a roulette: a prize for each seat of `order`; `hasRoom` tells whether a
    // seat can still take a card of that kind.
    void Spin(const std::vector<int>& order, const std::function<bool(int, PowerUpType)>& hasRoom,
              MatchRandom& random);
    // A round without one (the first of a match, the one after a cancelled question).
    void Skip(const std::vector<int>& order);
    // Once the round's first turn starts, nobody stops the roulette any more.
    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }

    // The prizes in turn order, as "nr" carries them (0: none).
    std::vector<int> Cards() const;
    // The seat stopped the roulette: its prize, once per round; none when no roulette is open,
    // the seat is not at the table, or it stopped it already.
    std::optional<PowerUpType> Claim(int tavoId);

private:
    struct Entry {
        int tavoId = 0;
        PowerUpType prize = PowerUpType::None;
        bool claimed = false;
    };

    std::vector<Entry> entries_;
    bool open_ = false;
};

} // namespace Tavo::Ludara::Server
