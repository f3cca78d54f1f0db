#pragma once
// Where accounts, sessions, single-use codes, failed logins, finished matches and the ratings
// players give each other are kept. The endpoints and the account rules talk only to this
// interface, so another database can take SQLite's place without touching them. Every operation
// is one transaction: it happens whole or not at all. Times are Unix milliseconds given by the
// caller (the rules own the clock); secrets arrive already hashed. Operations throw StoreError
// when the database itself fails.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo::Ludara::Server {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using UnixMillis = std::int64_t;

struct AccountRecord {
    std::int64_t id = 0;
    // As the player chose it (NFC), and the key that makes it unique ignoring case and accents.
    std::string nickname;
    std::string nicknameKey;
    std::string email;
    // An encoded Argon2id hash (algorithm, parameters, salt and digest).
    std::string passwordHash;
    bool active = false;
    std::int64_t coins = 0;
    std::int64_t points = 0;
    int patente = 1;
    int avatarId = 0;
    std::string avatar;
    // A seat the server plays itself: it never logs in.
    bool bot = false;
    // The level (of the level table) that `points`, the experience, has reached.
    int level = 1;
    int victories = 0;
    int matches = 0;
    int abandons = 0;
    // The daily bonus: the day reached (1 to 5, 0 before the first) and when it was granted.
    int bonusDay = 0;
    std::optional<UnixMillis> bonusAt;
    UnixMillis createdAt = 0;
};

enum class CodeKind { Activation = 1, PasswordChange = 2 };

// A single-use code (the secret of an e-mailed link), kept only as its digest.
struct CodeGrant {
    CodeKind kind = CodeKind::Activation;
    std::string digest;
    UnixMillis expiresAt = 0;
};

enum class CreateOutcome { Created, NicknameTaken, EmailTaken };

// One seat of a finished match as it is recorded; `experience` is what the match earned it.
struct MatchSeatRecord {
    std::int64_t accountId = 0;
    int points = 0;
    int position = 0;
    bool winner = false;
    bool abandoned = false;
    bool bot = false;
    int experience = 0;
};

struct MatchRecord {
    std::string room;
    UnixMillis startedAt = 0;
    UnixMillis endedAt = 0;
    int rounds = 0;
    std::vector<MatchSeatRecord> seats;  // in turn order
};

// An account's totals once a match is added to them; the progression rule sets level and rank.
struct AccountProgress {
    std::int64_t points = 0;
    int victories = 0;
    int matches = 0;
    int abandons = 0;
    int level = 1;
    int patente = 1;
};
using ProgressRule = std::function<void(AccountProgress&)>;

// One participant of a past match, with the profile it has now.
struct PastSeat {
    std::int64_t accountId = 0;
    std::string nickname;
    int avatarId = 0;
    std::string avatar;
    int points = 0;
    int position = 0;
    bool winner = false;
    bool abandoned = false;
};

struct PastMatch {
    std::int64_t id = 0;
    std::string room;
    UnixMillis endedAt = 0;
    std::vector<PastSeat> seats;  // in turn order
};

struct RatingRecord {
    std::int64_t raterId = 0;
    std::int64_t ratedId = 0;
    std::string room;
    int rating = 0;
    UnixMillis at = 0;
};

// Stored (also when it replaced an earlier rating); UnknownRoom: no recorded match had that room;
// NotInMatch: none of its matches seated both.
enum class RatingOutcome { Stored, UnknownRoom, NotInMatch };

// How many ratings of each value (1 to 5, at index value - 1) an account received.
using RatingCounts = std::array<int, 5>;

class AccountStore {
public:
    virtual ~AccountStore() = default;

    // Adds the account and, when given, its first code together; `id` receives the new id.
    virtual CreateOutcome Create(const AccountRecord& account, const std::optional<CodeGrant>& code,
                                 std::int64_t& id) = 0;
    virtual std::optional<AccountRecord> FindById(std::int64_t id) = 0;
    virtual std::optional<AccountRecord> FindByNicknameKey(std::string_view nicknameKey) = 0;
    // The e-mail compared without regard to ASCII case.
    virtual std::optional<AccountRecord> FindByEmail(std::string_view email) = 0;
    virtual std::vector<AccountRecord> List() = 0;
    // False when there is no such account.
    virtual bool Activate(std::int64_t id) = 0;

    virtual void AddSession(std::int64_t accountId, std::string_view tokenDigest, UnixMillis expiresAt) = 0;
    // The account of an unexpired session.
    virtual std::optional<AccountRecord> FindSession(std::string_view tokenDigest, UnixMillis now) = 0;

    virtual void AddCode(std::int64_t accountId, const CodeGrant& code) = 0;
    // Whether the account has an unused, unexpired code of that kind.
    virtual bool HasCode(std::int64_t accountId, CodeKind kind, UnixMillis now) = 0;
    // The account of an unused, unexpired code of that kind, without using it.
    virtual std::optional<std::int64_t> PeekCode(CodeKind kind, std::string_view digest, UnixMillis now) = 0;
    // Uses an activation code and activates its account; the account's id, or none.
    virtual std::optional<std::int64_t> ActivateWithCode(std::string_view digest, UnixMillis now) = 0;
    // Uses a password-change code, stores the new hash and ends every session of the account.
    virtual std::optional<std::int64_t> ChangePasswordWithCode(std::string_view digest, std::string_view passwordHash,
                                                               UnixMillis now) = 0;

    // Counts a failed login for the nickname key and returns how many happened since `since`.
    virtual int AddFailedLogin(std::string_view nicknameKey, UnixMillis now, UnixMillis since) = 0;
    virtual void ClearFailedLogins(std::string_view nicknameKey) = 0;
    virtual void Lock(std::string_view nicknameKey, UnixMillis until) = 0;
    // When the nickname key's lock ends, if it is locked at `now`.
    virtual std::optional<UnixMillis> LockedUntil(std::string_view nicknameKey, UnixMillis now) = 0;

    // Stores a granted daily bonus: the day reached, when, and the new balance.
    virtual void GrantBonus(std::int64_t accountId, int day, UnixMillis at, std::int64_t coins) = 0;
    // Takes `amount` from the balance if it holds that much: the new balance, or none (nothing
    // taken) for a short balance, an unknown account or a negative amount.
    virtual std::optional<std::int64_t> DeductCoins(std::int64_t accountId, std::int64_t amount) = 0;

    // Adds the match, its seats and each seat's totals (then set by `progress`) at once; the
    // match's id.
    virtual std::int64_t RecordMatch(const MatchRecord& match, const ProgressRule& progress) = 0;
    // The account's last `limit` matches, the latest first.
    virtual std::vector<PastMatch> RecentMatches(std::int64_t accountId, int limit) = 0;
    // Against the latest recorded match of the room that seated both players; a second rating of
    // the same player for the same match replaces the first.
    virtual RatingOutcome AddRating(const RatingRecord& rating) = 0;
    virtual RatingCounts RatingsOf(std::int64_t accountId) = 0;
    // Every bot account, in order of creation.
    virtual std::vector<AccountRecord> Bots() = 0;
};

} // namespace Tavo::Ludara::Server
