// What a finished match leaves in the account database, through the recorder the game server
// calls: the match and its seats, each account's victories, matches, abandons, experience, level
// and rank, bots like anyone; the history the profile reads back as Partida rows; and the
// ratings' rules against the recorded match.
#include <gtest/gtest.h>

#include "server/accounts/GameEconomy.h"
#include "server/accounts/MatchRatings.h"
#include "server/app/StoreMatchRecorder.h"
#include "server/store/SqliteAccountStore.h"
#include "server/web/PartidaRows.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

using namespace std::chrono_literals;

// The first match recorded in a test ends at this time, since the test clock starts here and moves
// only in Play.
constexpr UnixMillis kEnd = 1'700'000'000'000;

// A seat carries both ids of a player: the account id plus kTavoIdOffset, and the plain account id
// that the store looks up. The three flags are neighbours of the same type, so a bot that stayed
// and lost needs false, false, true.
SeatResult Seat(std::int64_t accountId, int points, bool winner = false, bool abandoned = false, bool bot = false) {
    return SeatResult{static_cast<int>(accountId + GameEconomy::kTavoIdOffset), accountId, points, winner, abandoned,
                      bot};
}

class MatchRecordsTest : public ::testing::Test {
protected:
    // Stores an active account and returns the id the store gave it. The level comes from the
    // starting points through the level table, so an account placed just below a threshold starts
    // at the matching level. The nickname is also its own key and the e-mail name, so one test
    // needs different nicknames.
    std::int64_t Add(const std::string& nickname, std::int64_t points = 0, bool bot = false) {
        AccountRecord account;
        account.nickname = account.nicknameKey = nickname;
        account.email = nickname + "@example.com";
        account.passwordHash = "$argon2id$v=19$m=64,t=1,p=1$c2FsdA$ZGlnZXN0";
        account.active = true;
        account.bot = bot;
        account.points = points;
        account.level = GameEconomy::LevelFor(points).id;
        account.avatarId = 103;
        account.avatar = "Photo03.jpg";
        std::int64_t id = 0;
        EXPECT_EQ(store_.Create(account, std::nullopt, id), CreateOutcome::Created);
        return id;
    }

    // The clock moves after the record, not before it: the first match ends at kEnd, the second
    // 60,000 ms later. Without the step, matches of one test would share an end time and the order
    // of the history could not be checked.
    void Play(std::string room, std::vector<SeatResult> seats, int rounds = 4) {
        recorder_.Record(MatchResult{std::move(room), std::move(seats), 90s, rounds});
        now_ += 60'000;
    }

    // Reads the stored row afresh at each call; for a missing id value() throws, which fails the
    // test.
    AccountRecord Account(std::int64_t id) { return store_.FindById(id).value(); }

    // The order of these members matters: the store needs the folder, and the recorder needs the
    // store and reads now_ through its lambda. Destruction runs in reverse, so the store is gone
    // before its folder.
    TestSupport::ScratchFolder scratch_;
    SqliteAccountStore store_{scratch_.Path() / "accounts.db"};
    UnixMillis now_ = kEnd;
    StoreMatchRecorder recorder_{store_, [this] { return now_; }};
};

TEST_F(MatchRecordsTest, AMatchLeavesItsSeatsAndEachAccountsTotalsBotsIncluded) {
    const std::int64_t ana = Add("ana");
    const std::int64_t bia = Add("bia");
    const std::int64_t cid = Add("cid");
    const std::int64_t bot = Add("Juninho", 0, true);
    Play("R_7", {Seat(ana, 1), Seat(bia, 3, true), Seat(cid, 2, false, true), Seat(bot, 1, false, false, true)});

    const AccountRecord winner = Account(bia);
    EXPECT_EQ(winner.victories, 1);
    EXPECT_EQ(winner.matches, 1);
    EXPECT_EQ(winner.points, GameEconomy::ExperienceFor(3, true, false));
    EXPECT_EQ(Account(ana).victories, 0);
    EXPECT_EQ(Account(ana).points, GameEconomy::ExperienceFor(1, false, false));
    // The quitter had two points when leaving. The match and the abandon are both counted, but the
    // experience stays at 0.
    const AccountRecord quitter = Account(cid);
    EXPECT_EQ(quitter.abandons, 1);
    EXPECT_EQ(quitter.matches, 1);
    EXPECT_EQ(quitter.points, 0) << "an abandoned match earns nothing";
    EXPECT_EQ(Account(bot).matches, 1);
    // The bot and ana both lost with one point, so equal experience shows that the bot flag
    // changes nothing.
    EXPECT_EQ(Account(bot).points, Account(ana).points);

    const std::vector<PastMatch> history = store_.RecentMatches(ana, 10);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].room, "R_7");
    EXPECT_EQ(history[0].endedAt, kEnd);
    // The history was fetched for ana but the rows are built for cid, so Vencedor and Posicao of
    // the row are the quitter's: second place with two points, as abandoning does not move a seat
    // down.
    const std::vector<Partida> rows = PartidaRows(history, cid);
    ASSERT_EQ(rows.size(), 1u);
    const Partida& row = rows[0];
    EXPECT_EQ(row.IdRoom, "R_7");
    EXPECT_FALSE(row.Vencedor);
    EXPECT_EQ(row.Posicao, 2);
    ASSERT_TRUE(row.Data);
    ASSERT_EQ(row.Jogadores.size(), 4u);
    // Turn order kept; positions dense by points: 3, 2, 1, 1 points give 1, 2, 3, 3.
    const int positions[] = {3, 1, 2, 3};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(row.Jogadores[i].Posicao, positions[i]) << i;
    EXPECT_EQ(row.Jogadores[1].Apelido, "bia");
    EXPECT_TRUE(row.Jogadores[1].Vencedor);
    EXPECT_EQ(row.Jogadores[1].IdTavo, bia + GameEconomy::kTavoIdOffset);
    EXPECT_TRUE(row.Jogadores[2].hasAbandoned);
    EXPECT_FALSE(row.Jogadores[0].hasAbandoned);
    EXPECT_EQ(row.Jogadores[3].Avatar, "Photo03.jpg") << "a picture name, resolved by each client";
    EXPECT_EQ(row.Jogadores[3].IdAvatar, 103);
}

TEST_F(MatchRecordsTest, TheLevelChangesAtTheTablesThresholds) {
    struct Case {
        std::int64_t before;
        // A function, not a ready seat, because the account id is known only once the loop has
        // added the account.
        SeatResult (*seat)(std::int64_t);
        int level;
    };
    const Case cases[] = {
        {94, [](std::int64_t id) { return Seat(id, 0); }, 1},              // 99: one short of level 2
        {95, [](std::int64_t id) { return Seat(id, 0); }, 2},              // exactly 100
        {80, [](std::int64_t id) { return Seat(id, 3, true); }, 2},        // 140
        {2090, [](std::int64_t id) { return Seat(id, 3, false, true); }, 6},  // abandoned: stays at 2090
        {5990, [](std::int64_t id) { return Seat(id, 1); }, 10},           // 6005: the last level
    };
    int n = 0;
    for (const Case& c : cases) {
        // n grows twice in each pass, which keeps the names apart: the first pass makes p0, o1 and
        // room R_2, the second p2, o3 and R_4.
        const std::int64_t id = Add("p" + std::to_string(n++), c.before);
        const std::int64_t other = Add("o" + std::to_string(n++));
        Play("R_" + std::to_string(n), {c.seat(id), Seat(other, 0)});
        EXPECT_EQ(Account(id).level, c.level) << "from " << c.before << " to " << Account(id).points;
        // The stored level must also agree with the table applied to the stored points, so the two
        // columns cannot drift apart.
        EXPECT_EQ(GameEconomy::LevelFor(Account(id).points).id, c.level);
    }
}

TEST_F(MatchRecordsTest, TheRankNeedsBothVictoriesAndExperience) {
    struct Case {
        int victories;
        std::int64_t points;
        int patente;
    };
    // A rank is reached only when both of its minimums are met. One victory with 49 experience
    // stays at 1 and with 50 gives 2; 1000 victories with 5999 give 7, while 200 with 6000 give 8.
    const Case cases[] = {{0, 0, 1},   {0, 9000, 1}, {1, 49, 1},     {1, 50, 2},       {4, 10000, 2},
                          {5, 200, 3}, {15, 599, 3}, {200, 6000, 8}, {1000, 5999, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameEconomy::PatenteFor(c.victories, c.points), c.patente) << c.victories << " " << c.points;
    }
    // Recorded: the first win with three points (60 experience) makes a Soldado.
    const std::int64_t ana = Add("ana");
    const std::int64_t bia = Add("bia");
    Play("R_1", {Seat(ana, 2), Seat(bia, 3, true)});
    EXPECT_EQ(Account(bia).patente, 2);
    EXPECT_EQ(Account(ana).patente, 1);
}

TEST_F(MatchRecordsTest, TheHistoryListsTheLatestMatchesFirstUpToTheLimit) {
    const std::int64_t ana = Add("ana");
    const std::int64_t bia = Add("bia");
    const std::int64_t cid = Add("cid");
    // ana's points run 1, 2, 0, 1, always below bia's 3, so bia wins each of the four.
    for (int i = 1; i <= 4; ++i) Play("R_" + std::to_string(i), {Seat(ana, i % 3), Seat(bia, 3, true)});
    // ana has no seat here: this newest match must stay out of her history, yet it is bia's fifth.
    Play("P_9", {Seat(bia, 3, true), Seat(cid, 0)});

    // The limit of 3 keeps R_4, R_3 and R_2 and cuts off R_1, the oldest.
    const std::vector<PastMatch> history = store_.RecentMatches(ana, 3);
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].room, "R_4");
    EXPECT_EQ(history[2].room, "R_2");
    EXPECT_GT(history[0].endedAt, history[1].endedAt);
    EXPECT_EQ(store_.RecentMatches(bia, 10).size(), 5u);
    // An id without an account gives an empty list, not an error.
    EXPECT_TRUE(store_.RecentMatches(cid + 100, 10).empty());
}

TEST_F(MatchRecordsTest, RatingsCountOnlyBetweenPlayersOfTheRecordedMatch) {
    const std::int64_t ana = Add("ana");
    const std::int64_t bia = Add("bia");
    const std::int64_t cid = Add("cid");
    Play("R_1", {Seat(ana, 1), Seat(bia, 3, true)});
    // R_2 seats bia and cid without ana. A rating by ana for R_2 thus has a seated target but no
    // seated author, while one of cid for R_1 has the reverse.
    Play("R_2", {Seat(bia, 3, true), Seat(cid, 0)});
    MatchRatings ratings(store_, [] { return kEnd; });

    struct Case {
        const char* what;
        RatingSubmission rating;
        bool stored;
    };
    const Case cases[] = {
        {"a valid rating", {"R_1", ana, bia, 4}, true},
        {"a repeat replaces it", {"R_1", ana, bia, 2}, true},
        {"an author other than the sender", {"R_1", bia, ana, 5}, false},
        {"zero stars", {"R_1", ana, bia, 0}, false},
        {"six stars", {"R_1", ana, bia, 6}, false},
        {"oneself", {"R_1", ana, ana, 5}, false},
        {"a player of another match", {"R_1", ana, cid, 5}, false},
        {"a room both played, but not together", {"R_2", ana, bia, 5}, false},
        {"an unknown room", {"R_99", ana, bia, 5}, false},
    };
    // The cases share one store and run in order, with ana as the sender throughout. The first
    // stores 4 stars, the second turns them into 2, and the refused ones after it must leave that
    // alone.
    for (const Case& c : cases) {
        const RatingTally tally = ratings.Submit(ana, {c.rating});
        EXPECT_EQ(tally.stored, c.stored ? 1 : 0) << c.what;
        EXPECT_EQ(tally.refused, c.stored ? 0 : 1) << c.what;
    }
    // Position in the counts is stars minus one, so the 2 stars stand second.
    EXPECT_EQ(store_.RatingsOf(bia), (RatingCounts{0, 1, 0, 0, 0})) << "one rating, the replacing one";
    EXPECT_EQ(store_.RatingsOf(ana), (RatingCounts{}));
    EXPECT_EQ(store_.RatingsOf(cid), (RatingCounts{}));

    // Each entry would be valid alone, but the batch is one over the limit and is refused whole:
    // had even one been taken, bia's rating would now be 3 stars.
    const std::vector<RatingSubmission> tooMany(MatchRatings::kMaxBatch + 1, RatingSubmission{"R_1", ana, bia, 3});
    EXPECT_EQ(ratings.Submit(ana, tooMany).stored, 0);
    EXPECT_EQ(store_.RatingsOf(bia), (RatingCounts{0, 1, 0, 0, 0}));
}

TEST_F(MatchRecordsTest, AMatchNamingAnUnknownAccountLeavesNothingHalfDone) {
    const std::int64_t ana = Add("ana");
    // The valid seat comes first, so a victory or experience written for ana before the unknown
    // account was met would show below. The record must be all or nothing.
    Play("R_1", {Seat(ana, 3, true), Seat(ana + 50, 1)});
    EXPECT_TRUE(store_.RecentMatches(ana, 10).empty());
    EXPECT_EQ(Account(ana).victories, 0);
    EXPECT_EQ(Account(ana).points, 0);
}

} // namespace
} // namespace Tavo::Ludara::Server
