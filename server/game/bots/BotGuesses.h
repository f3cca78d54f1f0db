#pragma once
// What a bot types as a guess. A right guess is one of the card's answers written as a person
// might (all capitals, accents left out, lower case); the referee judges ignoring all of that. A
// wrong guess is an answer-like text of the round's category that the judge would never accept
// for the card, and not one already tried this round.

#include <optional>
#include <string>
#include <vector>

#include "match/records/CategoryType.h"
#include "match/rules/MatchRandom.h"

namespace Tavo::Ludara::Server {

class BotGuesses {
public:
    // One of the answers, mostly the first (the card's own name for itself); none when the card
    // has no answer that could be judged right.
    static std::optional<std::string> RightGuess(const std::vector<std::string>& answers, MatchRandom& random);
    // None when every candidate is excluded.
    static std::optional<std::string> WrongGuess(CategoryType category, const std::vector<std::string>& answers,
                                                 const std::vector<std::string>& tried, MatchRandom& random);
};

} // namespace Tavo::Ludara::Server
