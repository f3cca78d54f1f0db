// The account rules over a real store on a simulated clock: sign-up and activation, used
// nicknames, the lock-out, sessions and the game zone's check, the password change, the daily
// bonus.
#include <gtest/gtest.h>

#include <memory>

#include "server/accounts/AccountMails.h"
#include "server/accounts/AccountService.h"
#include "server/accounts/GameEconomy.h"
#include "server/store/SqliteAccountStore.h"
#include "server/support/LogCapture.h"
#include "server/support/Outbox.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

using namespace std::chrono_literals;
using Kind = LoginResult::Kind;

constexpr const char* kBase = "http://ludara.test:8080/";
constexpr UnixMillis kStart = 1'766'000'000'000; // a moment well inside a UTC day

class AccountServiceTest : public ::testing::Test {
protected:
    AccountServiceTest() {
        AccountPolicy policy;
        policy.hashCost = HashCost{256, 1, 1};
        policy.supportEmail = "ajuda@ludara.test";
        policy.linkBase = kBase;
        service_ = std::make_unique<AccountService>(store_, mailer_, policy, [this] { return now_; });
    }

    void Advance(std::chrono::milliseconds by) { now_ += by.count(); }

    std::vector<std::string> Mails() const { return ServerTest::OutboxMessages(scratch_.Path() / "outbox"); }

    // Signs up and activates through the e-mailed link.
    std::int64_t ActiveAccount(const std::string& nickname, const std::string& email, const std::string& password) {
        const SignUpResult created = service_->SignUp(nickname, email, password);
        EXPECT_TRUE(created.created) << created.message;
        EXPECT_TRUE(service_->Activate(ServerTest::LinkCode(Mails().back(), std::string(kActivationPath))));
        return created.id;
    }

    TestSupport::ScratchFolder scratch_;
    ServerTest::LogCapture log_;
    UnixMillis now_ = kStart;
    SqliteAccountStore store_{scratch_.Path() / "accounts.db"};
    Mailer mailer_{scratch_.Path() / "outbox", "ajuda@ludara.test"};
    std::unique_ptr<AccountService> service_;
};

TEST_F(AccountServiceTest, ASignUpIsActivatedByItsEmailedLinkOnce) {
    const SignUpResult created = service_->SignUp("Joana", "joana@example.com", "segredo1");
    ASSERT_TRUE(created.created) << created.message;
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::ActivationPending);

    const std::vector<std::string> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("To: joana@example.com\r\n"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find("ajuda@ludara.test"), std::string::npos) << "the support address";
    EXPECT_NE(mails[0].find(std::string("http://ludara.test:8080") + std::string(kActivationPath) + "?c="),
              std::string::npos);
    const std::string code = ServerTest::LinkCode(mails[0], std::string(kActivationPath));

    const std::optional<AccountRecord> activated = service_->Activate(code);
    ASSERT_TRUE(activated);
    EXPECT_EQ(activated->nickname, "Joana");
    EXPECT_FALSE(service_->Activate(code)) << "the link is single-use";
    EXPECT_EQ(service_->Login("JOANA", "segredo1").kind, Kind::LoggedIn);
    EXPECT_FALSE(log_.Saw("segredo1"));
}

TEST_F(AccountServiceTest, AnExpiredActivationLinkIsRenewedByTheNextLogin) {
    ASSERT_TRUE(service_->SignUp("Joana", "joana@example.com", "segredo1").created);
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::ActivationPending);
    EXPECT_EQ(Mails().size(), 1u) << "no new e-mail while the first link works";
    Advance(24h);
    const std::string expired = ServerTest::LinkCode(Mails().back(), std::string(kActivationPath));
    EXPECT_FALSE(service_->Activate(expired));
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::ActivationPending);
    EXPECT_EQ(service_->Login("joana", "errada").kind, Kind::Refused);
    ASSERT_EQ(Mails().size(), 2u) << "one new link, and only for the right password";
    EXPECT_TRUE(service_->Activate(ServerTest::LinkCode(Mails().back(), std::string(kActivationPath))));
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::LoggedIn);
}

TEST_F(AccountServiceTest, UsedNicknamesCollideIgnoringCaseAndAccents) {
    ASSERT_TRUE(service_->SignUp("joão", "joao@example.com", "segredo1").created);
    for (const char* variant : {"JOAO", "Joao", "JOÃO", "joão"}) {
        const SignUpResult refused = service_->SignUp(variant, std::string("x") + "@example.com", "segredo1");
        EXPECT_FALSE(refused.created) << variant;
        EXPECT_NE(refused.message.find("apelido"), std::string::npos) << refused.message;
    }
    EXPECT_FALSE(service_->SignUp("maria", "JOAO@example.com", "segredo1").created) << "a used e-mail";
    EXPECT_EQ(store_.List().size(), 1u);
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_F(AccountServiceTest, RefusedSignUpsWriteNothing) {
    EXPECT_FALSE(service_->SignUp("ab", "ana@example.com", "segredo1").created);
    EXPECT_FALSE(service_->SignUp("ana", "ana@", "segredo1").created);
    EXPECT_FALSE(service_->SignUp("ana", "ana@example.com", "12345").created);
    EXPECT_TRUE(store_.List().empty());
    EXPECT_TRUE(Mails().empty());
}

TEST_F(AccountServiceTest, FiveFailuresLockANicknameForFifteenMinutes) {
    ActiveAccount("Joana", "joana@example.com", "segredo1");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(service_->Login("joana", "errada").kind, Kind::Refused);
    EXPECT_TRUE(log_.Saw("locked for 15 minutes after 5 failed logins"));
    const LoginResult locked = service_->Login("Joana", "segredo1");
    EXPECT_EQ(locked.kind, Kind::Refused) << "the right password too";
    EXPECT_NE(locked.message.find("15 minutos"), std::string::npos);
    Advance(15min - 1ms);
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::Refused);
    Advance(1ms);
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::LoggedIn);
}

TEST_F(AccountServiceTest, FailuresOutsideTheWindowAndBeforeASuccessDoNotAddUp) {
    ActiveAccount("Joana", "joana@example.com", "segredo1");
    for (int i = 0; i < 4; ++i) service_->Login("joana", "errada");
    Advance(16min);
    service_->Login("joana", "errada");
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::LoggedIn);
    for (int i = 0; i < 4; ++i) service_->Login("joana", "errada");
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::LoggedIn);
    EXPECT_FALSE(log_.Saw("locked"));
}

TEST_F(AccountServiceTest, SessionTokensLogInAndPassTheZoneCheckUntilTheyExpire) {
    const std::int64_t id = ActiveAccount("Joana", "joana@example.com", "segredo1");
    const LoginResult login = service_->Login("joana", "segredo1");
    ASSERT_EQ(login.kind, Kind::LoggedIn);
    EXPECT_EQ(service_->TokenLogin(login.token).account.id, id);

    const std::optional<ZoneAccount> zone = service_->CheckSessionToken(login.token);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->id, id);
    EXPECT_EQ(zone->idTavo, id + GameEconomy::kTavoIdOffset);
    EXPECT_EQ(zone->nickname, "Joana");
    EXPECT_EQ(zone->level, 1);
    EXPECT_EQ(zone->patente, 1);
    EXPECT_EQ(zone->coins, GameEconomy::kStartingEnergy + GameEconomy::kDailyBonus[0]);
    EXPECT_EQ(zone->avatar, "Photo00.jpg");
    for (const char* junk : {"", "x", "' OR 1=1 --"}) EXPECT_FALSE(service_->CheckSessionToken(junk)) << junk;

    Advance(24h * 30);
    EXPECT_FALSE(service_->CheckSessionToken(login.token));
    EXPECT_EQ(service_->TokenLogin(login.token).kind, Kind::Refused);
}

TEST_F(AccountServiceTest, AMatchCostsTheEconomysPriceUntilTheBalanceIsShort) {
    const std::int64_t id = ActiveAccount("Joana", "joana@example.com", "segredo1");
    std::int64_t balance = GameEconomy::kStartingEnergy;
    while (balance >= GameEconomy::kMatchCost) {
        ASSERT_TRUE(service_->CanPayMatch(id));
        balance -= GameEconomy::kMatchCost;
        ASSERT_EQ(service_->PayMatch(id), balance);
    }
    EXPECT_FALSE(service_->CanPayMatch(id));
    EXPECT_EQ(service_->PayMatch(id), std::nullopt);
    EXPECT_EQ(store_.FindById(id)->coins, balance);
    EXPECT_FALSE(service_->CanPayMatch(id + 1)) << "an unknown account pays nothing";
}

TEST_F(AccountServiceTest, APasswordChangeByLinkReplacesThePasswordAndEndsTheSessions) {
    ActiveAccount("Joana", "joana@example.com", "segredo1");
    const std::string token = service_->Login("joana", "segredo1").token;
    EXPECT_FALSE(service_->RequestPasswordChange("ninguem@example.com"));
    const std::size_t mailsBefore = Mails().size();
    ASSERT_TRUE(service_->RequestPasswordChange("Joana@Example.com"));
    ASSERT_EQ(Mails().size(), mailsBefore + 1);
    const std::string code = ServerTest::LinkCode(Mails().back(), std::string(kPasswordPath));

    EXPECT_TRUE(service_->PasswordCodeValid(code));
    EXPECT_NE(service_->ChangePassword(code, "12345"), "") << "the sign-up's rule";
    EXPECT_TRUE(service_->PasswordCodeValid(code)) << "a refused password leaves the link usable";
    EXPECT_EQ(service_->ChangePassword(code, "novasenha"), "");
    EXPECT_NE(service_->ChangePassword(code, "outrasenha"), "") << "single-use";
    EXPECT_EQ(service_->Login("joana", "segredo1").kind, Kind::Refused);
    EXPECT_EQ(service_->Login("joana", "novasenha").kind, Kind::LoggedIn);
    EXPECT_FALSE(service_->CheckSessionToken(token));
    EXPECT_FALSE(log_.Saw("novasenha"));
}

TEST_F(AccountServiceTest, ThePasswordLinkExpiresAfterADay) {
    ActiveAccount("Joana", "joana@example.com", "segredo1");
    ASSERT_TRUE(service_->RequestPasswordChange("joana@example.com"));
    const std::string code = ServerTest::LinkCode(Mails().back(), std::string(kPasswordPath));
    Advance(24h);
    EXPECT_FALSE(service_->PasswordCodeValid(code));
    EXPECT_NE(service_->ChangePassword(code, "novasenha"), "");
}

TEST_F(AccountServiceTest, TheDailyBonusFollowsConsecutiveDaysAndStopsAtTheCap) {
    ActiveAccount("Joana", "joana@example.com", "segredo1");
    const auto login = [&] { return service_->Login("joana", "segredo1"); };
    LoginResult first = login();
    EXPECT_TRUE(first.bonusGranted);
    EXPECT_EQ(first.account.bonusDay, 1);
    EXPECT_EQ(first.account.coins, GameEconomy::kStartingEnergy + GameEconomy::kDailyBonus[0]);
    EXPECT_FALSE(login().bonusGranted) << "once a day";
    Advance(24h);
    LoginResult second = login();
    EXPECT_EQ(second.account.bonusDay, 2);
    EXPECT_EQ(second.account.coins, first.account.coins + GameEconomy::kDailyBonus[1]);
    Advance(48h);
    EXPECT_EQ(login().account.bonusDay, 1) << "a missed day starts again";
    for (int day = 0; day < 6; ++day) {
        Advance(24h);
        EXPECT_LE(login().account.coins, GameEconomy::kEnergyCap);
    }
    EXPECT_EQ(store_.List().front().coins, GameEconomy::kEnergyCap);
}

} // namespace
} // namespace Tavo::Ludara::Server
