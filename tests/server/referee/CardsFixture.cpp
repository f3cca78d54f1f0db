/*
 * Brings a match to a wanted state only by playing it, since the hands and the kind of special
 * hint come from the seed. ArrangeSpecial starts a game per seed, lets DealHands win the cards at
 * the roulette, plays on until the wanted seat has its turn and then opens the special hint.
 * ScoreRound must leave the roulette open, because prizes are read and claimed there before
 * ToNextTurn.
 */
#include "server/referee/CardsFixture.h"

#include <algorithm>

namespace RefereeTest {

RefereeOptions CardOptions() {
    RefereeOptions options = ShortOptions();
    // High enough that the many right answers needed to deal hands do not soon end the match.
    options.maxPoints = 99;
    options.mostSpecialHints = 1;
    options.rouletteTime = 3000ms;
    options.targetChoiceTime = 2000ms;
    options.anytimeGuessTime = 1500ms;
    options.cancelPause = 1000ms;
    return options;
}

bool SameHand(const PowerUpHand& a, const PowerUpHand& b) {
    return std::all_of(PowerUpHand::kKinds.begin(), PowerUpHand::kKinds.end(),
                       [&](PowerUpType kind) { return a.Count(kind) == b.Count(kind); });
}

void CardsFixture::NewGame(std::uint32_t seed) {
    std::vector<MatchCard> deck;
    for (int id = 1; id <= 200; ++id) {
        deck.push_back(MakeCard(id, 4, id % 2 == 0 ? CategoryType::Place : CategoryType::Year));
    }
    MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, deck, seed, cardOptions);
    points.clear();
    StartToFirstTurn();
}

void CardsFixture::ScoreRound() {
    // Counted before the guess, while Current() still names the seat that scores.
    ++points[Current()];
    OpenHint(Current(), 0);
    Guess(Current(), "RIO DE JANEIRO");
    Wait(options.rightAnswerPause);
}

bool CardsFixture::DealHands(const std::map<int, PowerUpHand>& hands) {
    // A seat claims a prize only while it holds fewer of that kind than wanted, so a hand never
    // goes past its target, from which it could not come back.
    const auto lacks = [&](int tavoId, PowerUpType kind) {
        return kind != PowerUpType::None && Cards(tavoId).Count(kind) < hands.at(tavoId).Count(kind);
    };
    const auto dealt = [&] {
        return std::all_of(hands.begin(), hands.end(), [&](const auto& h) { return SameHand(Cards(h.first), h.second); });
    };
    for (int round = 0; round < 150; ++round) {
        if (dealt()) {
            return true;
        }
        ScoreRound();
        for (const auto& [tavoId, hand] : hands) {
            if (lacks(tavoId, Prize(tavoId))) {
                Request(tavoId, "rc");
            }
        }
        ToNextTurn();
    }
    return false;
}

bool CardsFixture::ArrangeSpecial(HintType kind, int opener, const std::map<int, PowerUpHand>& hands) {
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        NewGame(seed);
        if (!DealHands(hands)) {
            continue;
        }
        // Rounds played here send no "rc", so no seat stops the roulette for a further card.
        while (Current() != opener) {
            ScoreRound();
            ToNextTurn();
        }
        Take();
        OpenHint(opener, kSpecialHint);
        if (Last("h")->params.GetByte("type") == static_cast<int>(kind)) {
            return true;
        }
    }
    return false;
}

// The prizes stand in the order of the seats: with Order() 2, 3, 1 and cards 0, 2, 1, seat 1 is at
// index 2 and its prize is 1. The seat must be in the order and an "nr" must have been sent.
PowerUpType CardsFixture::Prize(int tavoId) const {
    const std::vector<int> order = Order();
    const std::vector<int> prizes = *Last("nr")->params.GetIntArray("cards");
    const auto at = std::find(order.begin(), order.end(), tavoId) - order.begin();
    return static_cast<PowerUpType>(prizes[static_cast<std::size_t>(at)]);
}

std::vector<RefereeMessage> CardsFixture::Only(const std::vector<RefereeMessage>& messages, const std::string& cmd) {
    std::vector<RefereeMessage> kept;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(kept),
                 [&](const RefereeMessage& message) { return message.cmd == cmd; });
    return kept;
}

} // namespace RefereeTest
