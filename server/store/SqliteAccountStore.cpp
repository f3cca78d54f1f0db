/*
 * Turns operations on accounts, sessions, one-time codes, failed logins, matches and ratings into
 * SQL, and maps rows back to plain records. Public methods take mutex_ before they touch db_; the
 * private helpers FindOne, InsertCode, UseCode, AddToTotals and SeatsOf expect it to be held
 * already, because a std::mutex cannot be locked twice by one thread. Writes that must stand or
 * fall together run in db_.Transaction, so an exception from a statement or a helper undoes them
 * all. Expiry is judged in SQL against a time the caller passes in, so stale rows simply stop
 * matching.
 */
#include "server/store/SqliteAccountStore.h"

#include <algorithm>
#include <cctype>

#include "server/store/SqliteMigrations.h"

namespace Tavo::Ludara::Server {
namespace {

// ReadAccount reads these columns by position, so a column added, removed or moved here needs the
// same change there. The trailing space lets callers append a WHERE or ORDER BY clause directly.
constexpr const char* kAccountColumns =
    "SELECT id, nickname, nickname_key, email, password_hash, active, coins, points, patente, avatar_id, avatar, "
    "bonus_day, bonus_at, created_at, bot, level, victories, matches, abandons FROM accounts ";

// Create stores this key and FindByEmail searches by it, so addresses that differ only in letter
// case name the same account. Changing the folding would strand keys already in the file. The
// lambda takes unsigned char because tolower is undefined for most negative values, which bytes
// above 127 become where char is signed.
std::string EmailKey(std::string_view email) {
    std::string key(email);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Copies the current row into a record that outlives the statement, so Step must have returned
// true first. The indexes 0 to 18 follow kAccountColumns, and the compiler cannot notice when they
// drift apart.
AccountRecord ReadAccount(const SqliteStatement& row) {
    AccountRecord account;
    account.id = row.Int(0);
    account.nickname = row.Text(1);
    account.nicknameKey = row.Text(2);
    account.email = row.Text(3);
    account.passwordHash = row.Text(4);
    account.active = row.Int(5) != 0;
    account.coins = row.Int(6);
    account.points = row.Int(7);
    account.patente = static_cast<int>(row.Int(8));
    account.avatarId = static_cast<int>(row.Int(9));
    account.avatar = row.Text(10);
    account.bonusDay = static_cast<int>(row.Int(11));
    // Create leaves bonus_at unset, and Int would read a NULL as 0, which looks like a real time;
    // OptionalInt keeps the two apart.
    account.bonusAt = row.OptionalInt(12);
    account.createdAt = row.Int(13);
    account.bot = row.Int(14) != 0;
    account.level = static_cast<int>(row.Int(15));
    account.victories = static_cast<int>(row.Int(16));
    account.matches = static_cast<int>(row.Int(17));
    account.abandons = static_cast<int>(row.Int(18));
    return account;
}

} // namespace

SqliteAccountStore::SqliteAccountStore(const std::filesystem::path& file) : db_(file) {
    db_.Execute("PRAGMA journal_mode = WAL");
    // With WAL, NORMAL loses no committed transaction when the process dies; only a power cut
    // may take the last ones, never the file's consistency.
    db_.Execute("PRAGMA synchronous = NORMAL");
    db_.Execute("PRAGMA foreign_keys = ON");
    MigrateSchema(db_);
}

// Both uniqueness checks and the inserts share one transaction that holds the write lock from its
// start, so no other process can take the name or email in between. A taken outcome commits
// without having written anything and leaves id alone; id is meaningful only with Created.
CreateOutcome SqliteAccountStore::Create(const AccountRecord& account, const std::optional<CodeGrant>& code,
                                         std::int64_t& id) {
    const std::lock_guard lock(mutex_);
    return db_.Transaction([&] {
        // The nickname is checked first, so an account that clashes on both nickname and email
        // reports NicknameTaken.
        if (SqliteStatement taken = db_.Prepare("SELECT 1 FROM accounts WHERE nickname_key = ?");
            taken.Bind(1, account.nicknameKey).Step()) {
            return CreateOutcome::NicknameTaken;
        }
        if (SqliteStatement taken = db_.Prepare("SELECT 1 FROM accounts WHERE email_key = ?");
            taken.Bind(1, EmailKey(account.email)).Step()) {
            return CreateOutcome::EmailTaken;
        }
        // account.id is not written, as the database assigns it. The bonus columns, victories,
        // matches and abandons are left out too, so a new account gets the schema's values for
        // them whatever the record holds.
        db_.Prepare("INSERT INTO accounts (nickname, nickname_key, email, email_key, password_hash, active, coins, "
                    "points, patente, avatar_id, avatar, created_at, bot, level) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, account.nickname)
            .Bind(2, account.nicknameKey)
            .Bind(3, account.email)
            .Bind(4, EmailKey(account.email))
            .Bind(5, account.passwordHash)
            .Bind(6, std::int64_t{account.active})
            .Bind(7, account.coins)
            .Bind(8, account.points)
            .Bind(9, std::int64_t{account.patente})
            .Bind(10, std::int64_t{account.avatarId})
            .Bind(11, account.avatar)
            .Bind(12, account.createdAt)
            .Bind(13, std::int64_t{account.bot})
            .Bind(14, std::int64_t{account.level})
            .Run();
        // Read before InsertCode, whose own insert can replace the connection's last row id.
        id = db_.LastInsertId();
        // A failure here throws through the transaction, so no account remains without the code it
        // was to be created with.
        if (code) InsertCode(id, *code);
        return CreateOutcome::Created;
    });
}

// The clause is appended to the SQL as it stands, so it must be fixed text with exactly one
// placeholder; the key itself is bound. Only the first matching row is read, which suits lookups
// by a unique column. The caller holds mutex_.
std::optional<AccountRecord> SqliteAccountStore::FindOne(std::string_view where, std::string_view key) {
    SqliteStatement statement = db_.Prepare(std::string(kAccountColumns) + std::string(where));
    if (!statement.Bind(1, key).Step()) return std::nullopt;
    return ReadAccount(statement);
}

// Same as the text overload, but binds an integer, so that an id is compared as a number.
std::optional<AccountRecord> SqliteAccountStore::FindOne(std::string_view where, std::int64_t key) {
    SqliteStatement statement = db_.Prepare(std::string(kAccountColumns) + std::string(where));
    if (!statement.Bind(1, key).Step()) return std::nullopt;
    return ReadAccount(statement);
}

std::optional<AccountRecord> SqliteAccountStore::FindById(std::int64_t id) {
    const std::lock_guard lock(mutex_);
    return FindOne("WHERE id = ?", id);
}

std::optional<AccountRecord> SqliteAccountStore::FindByNicknameKey(std::string_view nicknameKey) {
    const std::lock_guard lock(mutex_);
    return FindOne("WHERE nickname_key = ?", nicknameKey);
}

std::optional<AccountRecord> SqliteAccountStore::FindByEmail(std::string_view email) {
    const std::lock_guard lock(mutex_);
    return FindOne("WHERE email_key = ?", EmailKey(email));
}

std::vector<AccountRecord> SqliteAccountStore::List() {
    const std::lock_guard lock(mutex_);
    SqliteStatement statement = db_.Prepare(std::string(kAccountColumns) + "ORDER BY id");
    std::vector<AccountRecord> accounts;
    while (statement.Step()) accounts.push_back(ReadAccount(statement));
    return accounts;
}

bool SqliteAccountStore::Activate(std::int64_t id) {
    const std::lock_guard lock(mutex_);
    // SQLite counts every row the WHERE clause matches, even if the value stays the same. The
    // result is therefore true for an account that was already active, and false only when the id
    // is unknown.
    db_.Prepare("UPDATE accounts SET active = 1 WHERE id = ?").Bind(1, id).Run();
    return db_.Changes() > 0;
}

void SqliteAccountStore::AddSession(std::int64_t accountId, std::string_view tokenDigest, UnixMillis expiresAt) {
    const std::lock_guard lock(mutex_);
    // The digest is bound as a blob here and in FindSession. SQLite never treats a blob and a text
    // as equal, so binding one side as text would make every lookup miss.
    db_.Prepare("INSERT INTO sessions (token_digest, account_id, expires_at) VALUES (?, ?, ?)")
        .BindBlob(1, tokenDigest)
        .Bind(2, accountId)
        .Bind(3, expiresAt)
        .Run();
}

// An unknown or expired token makes the subquery yield NULL, which equals no id, so the result is
// empty. The comparison is strict: a session with expires_at 1000 is valid at 999 and gone at
// 1000. Expired rows are skipped here, not deleted.
std::optional<AccountRecord> SqliteAccountStore::FindSession(std::string_view tokenDigest, UnixMillis now) {
    const std::lock_guard lock(mutex_);
    SqliteStatement statement = db_.Prepare(
        std::string(kAccountColumns) +
        "WHERE id = (SELECT account_id FROM sessions WHERE token_digest = ? AND expires_at > ?)");
    if (!statement.BindBlob(1, tokenDigest).Bind(2, now).Step()) return std::nullopt;
    return ReadAccount(statement);
}

// Takes no lock, so that Create can call it inside its transaction; AddCode is the locking entry
// for a code on its own.
void SqliteAccountStore::InsertCode(std::int64_t accountId, const CodeGrant& code) {
    db_.Prepare("INSERT INTO codes (code_digest, account_id, kind, expires_at) VALUES (?, ?, ?, ?)")
        .BindBlob(1, code.digest)
        .Bind(2, accountId)
        .Bind(3, static_cast<std::int64_t>(code.kind))
        .Bind(4, code.expiresAt)
        .Run();
}

void SqliteAccountStore::AddCode(std::int64_t accountId, const CodeGrant& code) {
    const std::lock_guard lock(mutex_);
    InsertCode(accountId, code);
}

// Tells whether the account still has an unused, unexpired code of this kind, without needing the
// digest.
bool SqliteAccountStore::HasCode(std::int64_t accountId, CodeKind kind, UnixMillis now) {
    const std::lock_guard lock(mutex_);
    return db_.Prepare("SELECT 1 FROM codes WHERE account_id = ? AND kind = ? AND used = 0 AND expires_at > ?")
        .Bind(1, accountId)
        .Bind(2, static_cast<std::int64_t>(kind))
        .Bind(3, now)
        .Step();
}

// Applies the same conditions as UseCode but leaves the code unused. The answer can be outdated by
// the time the code is spent, so the methods that spend it test everything again.
std::optional<std::int64_t> SqliteAccountStore::PeekCode(CodeKind kind, std::string_view digest, UnixMillis now) {
    const std::lock_guard lock(mutex_);
    SqliteStatement statement = db_.Prepare(
        "SELECT account_id FROM codes WHERE code_digest = ? AND kind = ? AND used = 0 AND expires_at > ?");
    if (!statement.BindBlob(1, digest).Bind(2, static_cast<std::int64_t>(kind)).Bind(3, now).Step()) {
        return std::nullopt;
    }
    return statement.Int(0);
}

// Inside a transaction: marks the code used when it may still be used, and returns its account.
std::optional<std::int64_t> SqliteAccountStore::UseCode(CodeKind kind, std::string_view digest, UnixMillis now) {
    // Test and mark are one statement: a second attempt finds used = 1, matches no row and gets an
    // empty result. The same happens for a wrong kind, an unknown digest or a code whose
    // expires_at has been reached.
    SqliteStatement statement = db_.Prepare(
        "UPDATE codes SET used = 1 WHERE code_digest = ? AND kind = ? AND used = 0 AND expires_at > ? "
        "RETURNING account_id");
    if (!statement.BindBlob(1, digest).Bind(2, static_cast<std::int64_t>(kind)).Bind(3, now).Step()) {
        return std::nullopt;
    }
    // Read before Run, which steps past the row and leaves nothing to read.
    const std::int64_t account = statement.Int(0);
    statement.Run();
    return account;
}

std::optional<std::int64_t> SqliteAccountStore::ActivateWithCode(std::string_view digest, UnixMillis now) {
    const std::lock_guard lock(mutex_);
    // Spending the code and activating the account commit together; if the second update throws,
    // the rollback makes the code usable again.
    return db_.Transaction([&]() -> std::optional<std::int64_t> {
        const std::optional<std::int64_t> account = UseCode(CodeKind::Activation, digest, now);
        if (account) db_.Prepare("UPDATE accounts SET active = 1 WHERE id = ?").Bind(1, *account).Run();
        return account;
    });
}

// Spends the code, stores the new hash and ends the account's sessions in one transaction, so old
// tokens cannot survive a changed password. Without a usable code it returns empty and changes
// nothing.
std::optional<std::int64_t> SqliteAccountStore::ChangePasswordWithCode(std::string_view digest,
                                                                       std::string_view passwordHash, UnixMillis now) {
    const std::lock_guard lock(mutex_);
    return db_.Transaction([&]() -> std::optional<std::int64_t> {
        const std::optional<std::int64_t> account = UseCode(CodeKind::PasswordChange, digest, now);
        if (!account) return std::nullopt;
        db_.Prepare("UPDATE accounts SET password_hash = ? WHERE id = ?").Bind(1, passwordHash).Bind(2, *account).Run();
        db_.Prepare("DELETE FROM sessions WHERE account_id = ?").Bind(1, *account).Run();
        return account;
    });
}

// Returns how many failures this nickname has in the window, counting the one just added. With
// since = 1000, now = 2000 and earlier failures at 1000 and 1500, the first is deleted and the
// result is 2. The key need not belong to an account for the count to work here.
int SqliteAccountStore::AddFailedLogin(std::string_view nicknameKey, UnixMillis now, UnixMillis since) {
    const std::lock_guard lock(mutex_);
    return db_.Transaction([&] {
        // Failures older than the window no longer count for anyone.
        db_.Prepare("DELETE FROM login_failures WHERE at <= ?").Bind(1, since).Run();
        db_.Prepare("INSERT INTO login_failures (nickname_key, at) VALUES (?, ?)").Bind(1, nicknameKey).Bind(2, now).Run();
        SqliteStatement count = db_.Prepare("SELECT COUNT(*) FROM login_failures WHERE nickname_key = ?");
        // COUNT(*) without GROUP BY gives exactly one row, so the result of Step needs no test.
        count.Bind(1, nicknameKey).Step();
        return static_cast<int>(count.Int(0));
    });
}

void SqliteAccountStore::ClearFailedLogins(std::string_view nicknameKey) {
    const std::lock_guard lock(mutex_);
    db_.Prepare("DELETE FROM login_failures WHERE nickname_key = ?").Bind(1, nicknameKey).Run();
}

// Keeps one row per nickname: a new lock replaces the old end time, even with an earlier one. The
// failures are cleared in the same transaction, so counting starts from zero after the lock.
void SqliteAccountStore::Lock(std::string_view nicknameKey, UnixMillis until) {
    const std::lock_guard lock(mutex_);
    db_.Transaction([&] {
        db_.Prepare("INSERT INTO login_locks (nickname_key, until) VALUES (?, ?) "
                    "ON CONFLICT (nickname_key) DO UPDATE SET until = excluded.until")
            .Bind(1, nicknameKey)
            .Bind(2, until)
            .Run();
        db_.Prepare("DELETE FROM login_failures WHERE nickname_key = ?").Bind(1, nicknameKey).Run();
    });
}

std::optional<UnixMillis> SqliteAccountStore::LockedUntil(std::string_view nicknameKey, UnixMillis now) {
    const std::lock_guard lock(mutex_);
    // A lock that has run out stays in the table and is filtered by the strict comparison, so at
    // the moment until is reached the nickname is free again.
    SqliteStatement statement = db_.Prepare("SELECT until FROM login_locks WHERE nickname_key = ? AND until > ?");
    if (!statement.Bind(1, nicknameKey).Bind(2, now).Step()) return std::nullopt;
    return statement.Int(0);
}

// coins is the balance to store, not an amount to add: passing 50 for an account that holds 200
// leaves 50. An unknown id updates no row and is not reported.
void SqliteAccountStore::GrantBonus(std::int64_t accountId, int day, UnixMillis at, std::int64_t coins) {
    const std::lock_guard lock(mutex_);
    db_.Prepare("UPDATE accounts SET bonus_day = ?, bonus_at = ?, coins = ? WHERE id = ?")
        .Bind(1, std::int64_t{day})
        .Bind(2, at)
        .Bind(3, coins)
        .Bind(4, accountId)
        .Run();
}

std::optional<std::int64_t> SqliteAccountStore::DeductCoins(std::int64_t accountId, std::int64_t amount) {
    if (amount < 0) return std::nullopt;  // a deduction never adds
    const std::lock_guard lock(mutex_);
    // One statement checks and takes, so two payments can never both spend the same energy.
    SqliteStatement statement =
        db_.Prepare("UPDATE accounts SET coins = coins - ?1 WHERE id = ?2 AND coins >= ?1 RETURNING coins");
    // ?1 appears twice in the SQL but is bound once. Taking 30 from 100 returns 70; taking 30 from
    // 20 matches no row and returns empty, as does an unknown account. An amount of 0 returns the
    // current balance.
    statement.Bind(1, amount).Bind(2, accountId);
    if (!statement.Step()) return std::nullopt;
    const std::int64_t balance = statement.Int(0);
    statement.Run();  // to SQLITE_DONE, which completes the update
    return balance;
}

// Inside a transaction: adds one seat's match to its account's totals, then lets the rule set
// the level and rank from them.
void SqliteAccountStore::AddToTotals(const MatchSeatRecord& seat, const ProgressRule& progress) {
    SqliteStatement read = db_.Prepare(
        "SELECT points, victories, matches, abandons, level, patente FROM accounts WHERE id = ?");
    if (!read.Bind(1, seat.accountId).Step()) {
        // The exception leaves RecordMatch's transaction, so the match and the seats already
        // written are rolled back with it.
        throw StoreError("a match names the unknown account " + std::to_string(seat.accountId));
    }
    // The values are positional and follow the SELECT above. The account's points grow by the
    // seat's experience, not by its points in the match. From 100 points, 3 victories, 9 matches
    // and 1 abandon, a win worth 20 experience gives 120, 4, 10 and 1.
    AccountProgress totals{read.Int(0) + seat.experience,
                           static_cast<int>(read.Int(1)) + (seat.winner ? 1 : 0),
                           static_cast<int>(read.Int(2)) + 1,
                           static_cast<int>(read.Int(3)) + (seat.abandoned ? 1 : 0),
                           static_cast<int>(read.Int(4)),
                           static_cast<int>(read.Int(5))};
    // The rule changes totals in place, and all six values are then written back. It runs with
    // mutex_ held and the transaction open, so it must not call the store.
    progress(totals);
    db_.Prepare("UPDATE accounts SET points = ?, victories = ?, matches = ?, abandons = ?, level = ?, patente = ? "
                "WHERE id = ?")
        .Bind(1, totals.points)
        .Bind(2, std::int64_t{totals.victories})
        .Bind(3, std::int64_t{totals.matches})
        .Bind(4, std::int64_t{totals.abandons})
        .Bind(5, std::int64_t{totals.level})
        .Bind(6, std::int64_t{totals.patente})
        .Bind(7, seat.accountId)
        .Run();
}

// Writes the match, its seats and the new totals of each seat's account as one unit, and returns
// the match id.
std::int64_t SqliteAccountStore::RecordMatch(const MatchRecord& match, const ProgressRule& progress) {
    const std::lock_guard lock(mutex_);
    return db_.Transaction([&] {
        db_.Prepare("INSERT INTO matches (room, started_at, ended_at, rounds) VALUES (?, ?, ?, ?)")
            .Bind(1, match.room)
            .Bind(2, match.startedAt)
            .Bind(3, match.endedAt)
            .Bind(4, std::int64_t{match.rounds})
            .Run();
        // Taken before the seat inserts, which can replace the last row id.
        const std::int64_t matchId = db_.LastInsertId();
        // The index in match.seats becomes the seat number, which SeatsOf later sorts by to
        // restore this order.
        for (std::size_t seat = 0; seat < match.seats.size(); ++seat) {
            const MatchSeatRecord& record = match.seats[seat];
            db_.Prepare("INSERT INTO match_seats (match_id, account_id, seat, position, points, winner, abandoned, "
                        "bot, experience) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, matchId)
                .Bind(2, record.accountId)
                .Bind(3, static_cast<std::int64_t>(seat))
                .Bind(4, std::int64_t{record.position})
                .Bind(5, std::int64_t{record.points})
                .Bind(6, std::int64_t{record.winner})
                .Bind(7, std::int64_t{record.abandoned})
                .Bind(8, std::int64_t{record.bot})
                .Bind(9, std::int64_t{record.experience})
                .Run();
            // Runs for bot seats as well. It reads the totals afresh each time, so it builds on
            // what earlier seats in this loop have written.
            AddToTotals(record, progress);
        }
        return matchId;
    });
}

// Nickname and avatar come from the accounts table, so past matches show an account as it is now,
// not as it was when the match was played. The caller holds mutex_.
std::vector<PastSeat> SqliteAccountStore::SeatsOf(std::int64_t matchId) {
    SqliteStatement statement = db_.Prepare(
        "SELECT s.account_id, a.nickname, a.avatar_id, a.avatar, s.points, s.position, s.winner, s.abandoned "
        "FROM match_seats s JOIN accounts a ON a.id = s.account_id WHERE s.match_id = ? ORDER BY s.seat");
    statement.Bind(1, matchId);
    std::vector<PastSeat> seats;
    while (statement.Step()) {
        seats.push_back(PastSeat{statement.Int(0), statement.Text(1), static_cast<int>(statement.Int(2)),
                                 statement.Text(3), static_cast<int>(statement.Int(4)),
                                 static_cast<int>(statement.Int(5)), statement.Int(6) != 0, statement.Int(7) != 0});
    }
    return seats;
}

std::vector<PastMatch> SqliteAccountStore::RecentMatches(std::int64_t accountId, int limit) {
    const std::lock_guard lock(mutex_);
    // One transaction, so the matches and their seats are one consistent picture.
    return db_.Transaction([&] {
        // Newest first; matches that ended at the same millisecond are ordered by the higher id,
        // which keeps the list stable between calls. SQLite reads a negative LIMIT as no limit.
        SqliteStatement statement = db_.Prepare(
            "SELECT m.id, m.room, m.ended_at FROM matches m JOIN match_seats s ON s.match_id = m.id "
            "WHERE s.account_id = ? ORDER BY m.ended_at DESC, m.id DESC LIMIT ?");
        statement.Bind(1, accountId).Bind(2, std::int64_t{limit});
        std::vector<PastMatch> matches;
        while (statement.Step()) matches.push_back(PastMatch{statement.Int(0), statement.Text(1), statement.Int(2), {}});
        // Each match needs one more query for its seats, so the cost grows with limit.
        for (PastMatch& match : matches) match.seats = SeatsOf(match.id);
        return matches;
    });
}

RatingOutcome SqliteAccountStore::AddRating(const RatingRecord& rating) {
    const std::lock_guard lock(mutex_);
    return db_.Transaction([&] {
        // Checked separately only to tell a room without matches from a pair that never sat
        // together there.
        if (!db_.Prepare("SELECT 1 FROM matches WHERE room = ?").Bind(1, rating.room).Step()) {
            return RatingOutcome::UnknownRoom;
        }
        // The two joins keep only matches where both accounts had a seat, and the highest id wins.
        // If a room held matches 4, 7 and 9 and the pair shared 4 and 7, the rating belongs to 7.
        SqliteStatement match = db_.Prepare(
            "SELECT m.id FROM matches m JOIN match_seats a ON a.match_id = m.id AND a.account_id = ? "
            "JOIN match_seats b ON b.match_id = m.id AND b.account_id = ? WHERE m.room = ? ORDER BY m.id DESC LIMIT 1");
        if (!match.Bind(1, rating.raterId).Bind(2, rating.ratedId).Bind(3, rating.room).Step()) {
            return RatingOutcome::NotInMatch;
        }
        const std::int64_t matchId = match.Int(0);
        // Rating the same person again for the same match overwrites the earlier rating and its
        // time; a later shared match gets a row of its own.
        db_.Prepare("INSERT INTO ratings (rater_id, rated_id, match_id, room, rating, at) VALUES (?, ?, ?, ?, ?, ?) "
                    "ON CONFLICT (rater_id, rated_id, match_id) DO UPDATE SET rating = excluded.rating, at = excluded.at")
            .Bind(1, rating.raterId)
            .Bind(2, rating.ratedId)
            .Bind(3, matchId)
            .Bind(4, rating.room)
            .Bind(5, std::int64_t{rating.rating})
            .Bind(6, rating.at)
            .Run();
        return RatingOutcome::Stored;
    });
}

RatingCounts SqliteAccountStore::RatingsOf(std::int64_t accountId) {
    const std::lock_guard lock(mutex_);
    SqliteStatement statement = db_.Prepare("SELECT rating, COUNT(*) FROM ratings WHERE rated_id = ? GROUP BY rating");
    statement.Bind(1, accountId);
    // Rating r is counted in slot r - 1, so three ratings of 5 put 3 in slot 4. GROUP BY returns
    // no row for a rating nobody gave, and its slot keeps the initial value.
    RatingCounts counts{};
    while (statement.Step()) counts.at(static_cast<std::size_t>(statement.Int(0) - 1)) = static_cast<int>(statement.Int(1));
    return counts;
}

std::vector<AccountRecord> SqliteAccountStore::Bots() {
    const std::lock_guard lock(mutex_);
    SqliteStatement statement = db_.Prepare(std::string(kAccountColumns) + "WHERE bot = 1 ORDER BY id");
    std::vector<AccountRecord> bots;
    while (statement.Step()) bots.push_back(ReadAccount(statement));
    return bots;
}

} // namespace Tavo::Ludara::Server
