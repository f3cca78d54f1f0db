#pragma once
// The account store in one SQLite file, in WAL mode so the operator command and the server can
// use the same file at once (readers never wait for the writer). One connection serves the
// process, guarded by a mutex; SQLite keeps each operation atomic across a crash.

#include <filesystem>
#include <mutex>

#include "server/store/AccountStore.h"
#include "server/store/SqliteDatabase.h"

namespace Tavo::Ludara::Server {

class SqliteAccountStore final : public AccountStore {
public:
    // Opens or creates the database file and brings its schema up to date; throws StoreError.
    explicit SqliteAccountStore(const std::filesystem::path& file);

    CreateOutcome Create(const AccountRecord& account, const std::optional<CodeGrant>& code,
                         std::int64_t& id) override;
    std::optional<AccountRecord> FindById(std::int64_t id) override;
    std::optional<AccountRecord> FindByNicknameKey(std::string_view nicknameKey) override;
    std::optional<AccountRecord> FindByEmail(std::string_view email) override;
    std::vector<AccountRecord> List() override;
    bool Activate(std::int64_t id) override;

    void AddSession(std::int64_t accountId, std::string_view tokenDigest, UnixMillis expiresAt) override;
    std::optional<AccountRecord> FindSession(std::string_view tokenDigest, UnixMillis now) override;

    void AddCode(std::int64_t accountId, const CodeGrant& code) override;
    bool HasCode(std::int64_t accountId, CodeKind kind, UnixMillis now) override;
    std::optional<std::int64_t> PeekCode(CodeKind kind, std::string_view digest, UnixMillis now) override;
    std::optional<std::int64_t> ActivateWithCode(std::string_view digest, UnixMillis now) override;
    std::optional<std::int64_t> ChangePasswordWithCode(std::string_view digest, std::string_view passwordHash,
                                                       UnixMillis now) override;

    int AddFailedLogin(std::string_view nicknameKey, UnixMillis now, UnixMillis since) override;
    void ClearFailedLogins(std::string_view nicknameKey) override;
    void Lock(std::string_view nicknameKey, UnixMillis until) override;
    std::optional<UnixMillis> LockedUntil(std::string_view nicknameKey, UnixMillis now) override;

    void GrantBonus(std::int64_t accountId, int day, UnixMillis at, std::int64_t coins) override;
    std::optional<std::int64_t> DeductCoins(std::int64_t accountId, std::int64_t amount) override;

    std::int64_t RecordMatch(const MatchRecord& match, const ProgressRule& progress) override;
    std::vector<PastMatch> RecentMatches(std::int64_t accountId, int limit) override;
    RatingOutcome AddRating(const RatingRecord& rating) override;
    RatingCounts RatingsOf(std::int64_t accountId) override;
    std::vector<AccountRecord> Bots() override;

private:
    std::optional<AccountRecord> FindOne(std::string_view where, std::string_view key);
    std::optional<AccountRecord> FindOne(std::string_view where, std::int64_t key);
    void InsertCode(std::int64_t accountId, const CodeGrant& code);
    std::optional<std::int64_t> UseCode(CodeKind kind, std::string_view digest, UnixMillis now);
    void AddToTotals(const MatchSeatRecord& seat, const ProgressRule& progress);
    std::vector<PastSeat> SeatsOf(std::int64_t matchId);

    std::mutex mutex_;
    SqliteDatabase db_;
};

} // namespace Tavo::Ludara::Server
