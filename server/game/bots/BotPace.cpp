/*
 * Scales a bot's pace on a copy, leaving the original ranges unchanged.
 */
#include "server/game/bots/BotPace.h"

namespace Tavo::Ludara::Server {

namespace {

// The cast drops the fraction: 1500 times 0.0005 is 0.75 and becomes 0.
MatchTime Times(MatchTime duration, double factor) {
    return MatchTime(static_cast<MatchTime::rep>(static_cast<double>(duration.count()) * factor));
}

} // namespace

BotPace BotPace::Scaled(double factor) const {
    BotPace scaled = *this;
    // A duration added to BotPace must be listed here too; typingMin and typingMax are counts and
    // stay unscaled.
    for (MatchTime BotPace::*member : {&BotPace::hintMin, &BotPace::hintMax, &BotPace::thinkMin, &BotPace::thinkMax,
                                       &BotPace::keyMin, &BotPace::keyMax, &BotPace::safety, &BotPace::rouletteMin,
                                       &BotPace::rouletteMax, &BotPace::chooseMin, &BotPace::chooseMax,
                                       &BotPace::cardMin, &BotPace::cardMax}) {
        scaled.*member = Times(this->*member, factor);
    }
    return scaled;
}

} // namespace Tavo::Ludara::Server
