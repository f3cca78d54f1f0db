// The SQLite store on a real file: the schema's migrations, uniqueness, sessions and codes with
// their expiry and single use, the lock-out's memory, and two connections on one file.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "server/store/SqliteAccountStore.h"
#include "server/store/SqliteMigrations.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

AccountRecord Account(std::string nickname, std::string email) {
    AccountRecord account;
    account.nickname = nickname;
    account.nicknameKey = nickname;
    account.email = std::move(email);
    account.passwordHash = "$argon2id$v=19$m=64,t=1,p=1$c2FsdA$ZGlnZXN0";
    account.coins = 30;
    account.avatarId = 100;
    account.avatar = "Photo00.jpg";
    account.createdAt = 1000;
    return account;
}

class SqliteAccountStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return scratch_.Path() / "accounts.db"; }

    std::int64_t Add(const std::string& nickname, const std::string& email,
                     const std::optional<CodeGrant>& code = std::nullopt) {
        std::int64_t id = 0;
        EXPECT_EQ(store_.Create(Account(nickname, email), code, id), CreateOutcome::Created);
        return id;
    }

    TestSupport::ScratchFolder scratch_;
    SqliteAccountStore store_{File()};
};

int UserVersion(const std::filesystem::path& file) {
    SqliteDatabase db(file);
    SqliteStatement statement = db.Prepare("PRAGMA user_version");
    statement.Step();
    return static_cast<int>(statement.Int(0));
}

TEST_F(SqliteAccountStoreTest, TheSchemaVersionIsStoredAndANewerDatabaseIsRefused) {
    EXPECT_EQ(UserVersion(File()), LatestSchemaVersion());
    {
        SqliteDatabase db(File());
        SqliteStatement mode = db.Prepare("PRAGMA journal_mode");
        ASSERT_TRUE(mode.Step());
        EXPECT_EQ(mode.Text(0), "wal");
        db.Execute("PRAGMA user_version = " + std::to_string(LatestSchemaVersion() + 1));
    }
    EXPECT_THROW(SqliteAccountStore{File()}, StoreError);
}

TEST_F(SqliteAccountStoreTest, ReopeningKeepsTheAccounts) {
    const std::int64_t id = Add("ana", "ana@example.com");
    SqliteAccountStore reopened(File());
    const std::optional<AccountRecord> found = reopened.FindById(id);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->nickname, "ana");
    EXPECT_EQ(found->coins, 30);
    EXPECT_FALSE(found->active);
}

TEST_F(SqliteAccountStoreTest, NicknameKeysAndEmailsAreUnique) {
    Add("ana", "ana@example.com");
    std::int64_t id = 0;
    EXPECT_EQ(store_.Create(Account("ana", "other@example.com"), std::nullopt, id), CreateOutcome::NicknameTaken);
    EXPECT_EQ(store_.Create(Account("bia", "ANA@example.com"), std::nullopt, id), CreateOutcome::EmailTaken);
    EXPECT_EQ(store_.List().size(), 1u);
    EXPECT_TRUE(store_.FindByEmail("Ana@Example.com"));
}

TEST_F(SqliteAccountStoreTest, SessionsExpire) {
    const std::int64_t id = Add("ana", "ana@example.com");
    store_.AddSession(id, "digest-1", 5000);
    EXPECT_EQ(store_.FindSession("digest-1", 4999)->id, id);
    EXPECT_FALSE(store_.FindSession("digest-1", 5000));
    EXPECT_FALSE(store_.FindSession("digest-2", 0));
}

TEST_F(SqliteAccountStoreTest, CodesAreSingleUseOfTheirKindAndExpire) {
    const std::int64_t id = Add("ana", "ana@example.com", CodeGrant{CodeKind::Activation, "act", 5000});
    store_.AddCode(id, CodeGrant{CodeKind::PasswordChange, "pwd", 5000});
    EXPECT_FALSE(store_.ActivateWithCode("pwd", 0)) << "a code of the other kind";
    EXPECT_FALSE(store_.ActivateWithCode("act", 5000)) << "an expired code";
    EXPECT_EQ(store_.PeekCode(CodeKind::Activation, "act", 100), id);
    EXPECT_EQ(store_.ActivateWithCode("act", 100), id);
    EXPECT_TRUE(store_.FindById(id)->active);
    EXPECT_FALSE(store_.ActivateWithCode("act", 100)) << "a used code";

    store_.AddSession(id, "session", 9000);
    EXPECT_EQ(store_.ChangePasswordWithCode("pwd", "$argon2id$new", 100), id);
    EXPECT_EQ(store_.FindById(id)->passwordHash, "$argon2id$new");
    EXPECT_FALSE(store_.FindSession("session", 100)) << "a password change ends the sessions";
    EXPECT_FALSE(store_.ChangePasswordWithCode("pwd", "$argon2id$again", 100));
}

TEST_F(SqliteAccountStoreTest, AStoredHashMustBeArgon2id) {
    AccountRecord plain = Account("ana", "ana@example.com");
    plain.passwordHash = "segredo";
    std::int64_t id = 0;
    EXPECT_THROW(store_.Create(plain, std::nullopt, id), StoreError);
    EXPECT_TRUE(store_.List().empty());
}

TEST_F(SqliteAccountStoreTest, FailedLoginsCountWithinTheWindowAndLocksEnd) {
    EXPECT_EQ(store_.AddFailedLogin("ANA", 100, 0), 1);
    EXPECT_EQ(store_.AddFailedLogin("ANA", 200, 0), 2);
    EXPECT_EQ(store_.AddFailedLogin("BIA", 200, 0), 1);
    EXPECT_EQ(store_.AddFailedLogin("ANA", 300, 150), 2) << "the failure at 100 left the window";
    store_.Lock("ANA", 1000);
    EXPECT_EQ(store_.LockedUntil("ANA", 999), 1000);
    EXPECT_FALSE(store_.LockedUntil("ANA", 1000));
    EXPECT_EQ(store_.AddFailedLogin("ANA", 400, 0), 1) << "locking starts the count again";
    store_.ClearFailedLogins("BIA");
    EXPECT_EQ(store_.AddFailedLogin("BIA", 400, 0), 1);
}

TEST_F(SqliteAccountStoreTest, ASecondConnectionSeesAndWritesTheSameFile) {
    const std::int64_t id = Add("ana", "ana@example.com");
    SqliteAccountStore operatorSide(File());
    EXPECT_TRUE(operatorSide.Activate(id));
    EXPECT_TRUE(store_.FindById(id)->active);
    std::int64_t other = 0;
    EXPECT_EQ(operatorSide.Create(Account("bia", "bia@example.com"), std::nullopt, other), CreateOutcome::Created);
    EXPECT_EQ(store_.List().size(), 2u);
}

TEST_F(SqliteAccountStoreTest, DeductingCoinsTakesOnlyWhatTheBalanceHolds) {
    const std::int64_t id = Add("Joana", "joana@example.com");
    EXPECT_EQ(store_.DeductCoins(id, 25), 5);
    EXPECT_EQ(store_.DeductCoins(id, 6), std::nullopt) << "short by one";
    EXPECT_EQ(store_.FindById(id)->coins, 5) << "a refused deduction takes nothing";
    EXPECT_EQ(store_.DeductCoins(id, 5), 0) << "down to exactly zero";
    EXPECT_EQ(store_.DeductCoins(id + 1, 1), std::nullopt) << "no such account";
    EXPECT_EQ(store_.DeductCoins(id, -5), std::nullopt) << "a deduction never adds";
    EXPECT_EQ(store_.FindById(id)->coins, 0);
}

} // namespace
} // namespace Tavo::Ludara::Server

namespace Tavo::Ludara::Server {
namespace {

// A file as the first schema left it: its accounts survive the step that adds matches and bots.
TEST(SqliteSchemaUpgrade, AnAccountOfTheFirstSchemaKeepsItsDataAndStartsWithEmptyTotals) {
    TestSupport::ScratchFolder scratch;
    const std::filesystem::path file = scratch.Path() / "accounts.db";
    {
        SqliteDatabase old(file);
        old.Execute(R"sql(
        CREATE TABLE accounts (
            id INTEGER PRIMARY KEY, nickname TEXT NOT NULL, nickname_key TEXT NOT NULL UNIQUE,
            email TEXT NOT NULL, email_key TEXT NOT NULL UNIQUE,
            password_hash TEXT NOT NULL CHECK (password_hash LIKE '$argon2id$%'),
            active INTEGER NOT NULL DEFAULT 0, coins INTEGER NOT NULL, points INTEGER NOT NULL DEFAULT 0,
            patente INTEGER NOT NULL DEFAULT 1, avatar_id INTEGER NOT NULL, avatar TEXT NOT NULL,
            bonus_day INTEGER NOT NULL DEFAULT 0, bonus_at INTEGER, created_at INTEGER NOT NULL);
        INSERT INTO accounts (nickname, nickname_key, email, email_key, password_hash, active, coins, avatar_id,
                              avatar, created_at)
        VALUES ('Joana', 'JOANA', 'joana@example.com', 'joana@example.com', '$argon2id$x', 1, 25, 104,
                'Photo04.jpg', 5);
        PRAGMA user_version = 1;
        )sql");
    }
    SqliteAccountStore store(file);
    const std::optional<AccountRecord> joana = store.FindByNicknameKey("JOANA");
    ASSERT_TRUE(joana);
    EXPECT_EQ(joana->coins, 25);
    EXPECT_EQ(joana->avatar, "Photo04.jpg");
    EXPECT_FALSE(joana->bot);
    EXPECT_EQ(joana->level, 1);
    EXPECT_EQ(joana->victories + joana->matches + joana->abandons, 0);
    EXPECT_TRUE(store.RecentMatches(joana->id, 10).empty());
    EXPECT_EQ(UserVersion(file), LatestSchemaVersion());
}

} // namespace
} // namespace Tavo::Ludara::Server
