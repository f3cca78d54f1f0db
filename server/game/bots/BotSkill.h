#pragma once
// How well a bot plays: its chance of a right guess for the hints open, and how often a turn it
// does not get right ends in a wrong guess rather than a pass. Chances are in permille so that a
// seeded bot draws the same on every machine.

namespace Tavo::Ludara::Server {

struct BotSkill {
    // The chance with one hint open, and what each further open hint adds, up to the ceiling.
    int firstHintPermille = 60;
    int perHintPermille = 60;
    int ceilingPermille = 950;
    // Of the turns it does not get right, the share that ends in a wrong guess.
    int wrongGuessPermille = 500;

    int RightChancePermille(int hintsOpen) const;
    // Higher levels (1 to 10) know more from fewer hints and guess wrong less boldly.
    static BotSkill ForLevel(int level);
};

} // namespace Tavo::Ludara::Server
