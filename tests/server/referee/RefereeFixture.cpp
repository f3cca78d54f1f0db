/*
 * Steps a referee through a match in simulated time and records what it sends. Requests and waits
 * go in with the current `now`, and after each one the outgoing messages are moved to the end of
 * `sent`, which grows until MakeReferee starts a new match. Turn order, current player and scores
 * are read back from those messages rather than from the referee, so the tests see what a client
 * would. Take() keeps its own position in `sent`, so taking messages doesn't hide them from the
 * lookups. A match has to be started before the order or the current player can be asked for.
 */
#include "server/referee/RefereeFixture.h"

#include <algorithm>

namespace RefereeTest {

// Categories appear once each, in the order of their first card. A category stays listed even when
// all its cards have been played; Draw then returns nothing for it.
std::vector<CategoryType> FixedCards::Categories() const {
    std::vector<CategoryType> categories;
    for (const MatchCard& card : cards_) {
        if (std::find(categories.begin(), categories.end(), card.category) == categories.end()) {
            categories.push_back(card.category);
        }
    }
    return categories;
}

// Picks at random among the cards of the category whose deck and card id pair is not in `played`.
// The pointers lead into `cards_`, which doesn't change during the call, and the chosen card is
// returned as a copy.
std::optional<MatchCard> FixedCards::Draw(CategoryType category, const std::set<std::pair<int, int>>& played,
                                          MatchRandom& random) const {
    std::vector<const MatchCard*> left;
    for (const MatchCard& card : cards_) {
        if (card.category == category && !played.contains({card.deckId, card.cardId})) {
            left.push_back(&card);
        }
    }
    if (left.empty()) {
        return std::nullopt;
    }
    return *left[random.Below(left.size())];
}

// All cards share deck 1, so ids must differ within a deck, or playing one card would rule out its
// twin too. The answer common to all cards lets a test guess right without knowing which card was
// drawn.
MatchCard MakeCard(int id, int hintCount, CategoryType category, bool premium) {
    MatchCard card{.deckId = 1, .cardId = id, .category = category, .premium = premium,
                   .answers = {"RIO DE JANEIRO", std::to_string(id) + "-ANSWER"}, .hints = {}};
    for (int n = 0; n < hintCount; ++n) {
        card.hints.push_back("C" + std::to_string(id) + "-H" + std::to_string(n));
    }
    return card;
}

// The fields derive from the id but differ from one another, so a mix-up shows: seat 2 has account
// 102, name "P2" and avatar "a2".
MatchSeat MakeSeat(int tavoId, bool bot) {
    return MatchSeat{.tavoId = tavoId, .accountId = 100 + tavoId, .name = "P" + std::to_string(tavoId),
                     .avatar = "a" + std::to_string(tavoId), .color = tavoId, .level = 2, .patente = 3, .bot = bot};
}

// The three pauses differ in length, so a test that waits for one exactly can't pass on another.
RefereeOptions ShortOptions() {
    return RefereeOptions{.maxPoints = 3, .turnSeconds = 5, .roundStartDelay = 4000ms, .turnPause = 2000ms,
                          .rightAnswerPause = 3000ms, .reconnectWindow = 60000ms};
}

RefereeFixture::RefereeFixture() {
    std::vector<MatchCard> deck;
    for (int id = 1; id <= 10; ++id) {
        deck.push_back(MakeCard(id, 5));
    }
    MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, deck);
}

// The old referee goes first because it draws from `cards`, which is replaced next. Clearing the
// messages, the Take() position and the clock lets a test build one match per case in a loop.
void RefereeFixture::MakeReferee(std::vector<MatchSeat> seats, std::vector<MatchCard> deck, std::uint32_t seed,
                                 RefereeOptions chosen) {
    referee.reset();
    options = chosen;
    cards.emplace(std::move(deck));
    referee.emplace(options, "R_test", std::move(seats), *cards, seed);
    sent.clear();
    taken_ = 0;
    now = 0ms;
}

void RefereeFixture::Start() {
    referee->Start(now);
    Collect();
}

void RefereeFixture::StartToFirstTurn() {
    Start();
    Wait(options.roundStartDelay);
}

void RefereeFixture::Wait(MatchTime step) {
    now += step;
    referee->Advance(now);
    Collect();
}

// Advance is not called first, so a test that moves `now` itself can deliver a request while a
// deadline is overdue.
void RefereeFixture::Request(int tavoId, const std::string& cmd, Wire::Object params) {
    referee->Handle(PlayerRequest{tavoId, cmd, std::move(params)}, now);
    Collect();
}

void RefereeFixture::PlayTurn(const std::string& text) {
    const MatchCard* card = referee->CurrentCard();
    ASSERT_NE(card, nullptr);
    std::vector<int> open;
    // The open hints are rebuilt from the messages, starting again at each "nr". If 0 and 1 were
    // opened in this round, hint 2 is next.
    for (const RefereeMessage& message : sent) {
        if (message.cmd == "h") {
            open.push_back(*message.params.GetInt("id"));
        } else if (message.cmd == "nr") {
            open.clear();
        }
    }
    int id = 0;
    while (std::find(open.begin(), open.end(), id) != open.end()) {
        ++id;
    }
    OpenHint(Current(), id);
    Guess(Current(), text);
}

void RefereeFixture::ToNextTurn() {
    // Only messages after this point count, or the "nt" of the current turn would end the loop at
    // once.
    const std::size_t before = sent.size();
    const auto isTurn = [](const RefereeMessage& message) { return message.cmd == "nt"; };
    while (!referee->Over()) {
        const std::optional<MatchTime> due = referee->NextDeadline();
        if (!due) {
            return;
        }
        // `now` may already be past the deadline, and time must not run backwards.
        now = std::max(now, *due);
        referee->Advance(now);
        Collect();
        if (std::any_of(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end(), isTurn)) {
            return;
        }
    }
}

std::vector<RefereeMessage> RefereeFixture::Take() {
    std::vector<RefereeMessage> fresh(sent.begin() + static_cast<std::ptrdiff_t>(taken_), sent.end());
    taken_ = sent.size();
    return fresh;
}

std::vector<std::string> RefereeFixture::CommandsOf(const std::vector<RefereeMessage>& messages) {
    std::vector<std::string> commands;
    for (const RefereeMessage& message : messages) {
        commands.push_back(message.cmd);
    }
    return commands;
}

// The pointer leads into `sent`, so it holds only until more messages are collected or a new match
// is made.
const RefereeMessage* RefereeFixture::Last(const std::string& cmd) const {
    auto found = std::find_if(sent.rbegin(), sent.rend(), [&](const RefereeMessage& m) { return m.cmd == cmd; });
    return found == sent.rend() ? nullptr : &*found;
}

std::vector<int> RefereeFixture::Order() const {
    const RefereeMessage* start = Last("gameStart");
    return start == nullptr ? std::vector<int>{} : *start->params.GetIntArray("po");
}

// Keeps naming the last player to have had a turn during pauses and a new round's opening; -1
// before the first turn.
int RefereeFixture::Current() const {
    const RefereeMessage* turn = Last("nt");
    return turn == nullptr ? -1 : *turn->params.GetInt("np");
}

// Wraps at the end: with the order 3, 1, 2, the player after 2 is at (2 + 1) % 3 = 0, which is 3.
// Players who have left are not skipped. The match must have started and `tavoId` must be in the
// order.
int RefereeFixture::NextAfter(int tavoId) const {
    const std::vector<int> order = Order();
    const auto at = std::find(order.begin(), order.end(), tavoId);
    return order[static_cast<std::size_t>(at - order.begin() + 1) % order.size()];
}

int RefereeFixture::FinalScore(int tavoId) const {
    const RefereeMessage* over = Last("go");
    if (over == nullptr) {
        return -1;
    }
    const std::vector<Wire::Object> scores = *over->params.GetObjectArray("scores");
    for (const Wire::Object& score : scores) {
        if (score.GetInt("id") == tavoId) {
            return *score.GetInt("pts");
        }
    }
    return -1;
}

// Anything that drives the referee has to end here, or its messages stay out of reach of Take()
// and Last().
void RefereeFixture::Collect() {
    for (RefereeMessage& message : referee->TakeMessages()) {
        sent.push_back(std::move(message));
    }
}

} // namespace RefereeTest
