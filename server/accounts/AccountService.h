#pragma once
// The account rules: sign-up with its checks and the activation e-mail, login by nickname and
// password (with the lock-out after repeated failures and the daily bonus), login by session
// token, the password change by e-mailed link, and the session checks of the game zone's login
// and of the authenticated endpoints. Bot accounts never log in.
// It knows the store only through AccountStore and time only through the clock it is given.
// Passwords and secrets are never logged; refused sign-ups are not logged here, their callers say
// why in their own line.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/accounts/Mailer.h"
#include "server/accounts/PasswordHasher.h"
#include "server/store/AccountStore.h"

namespace Tavo::Ludara::Server {

struct AccountPolicy {
    std::chrono::milliseconds sessionLifetime = std::chrono::hours(24 * 30);
    std::chrono::milliseconds codeLifetime = std::chrono::hours(24);
    int maxFailedLogins = 5;
    std::chrono::milliseconds failureWindow = std::chrono::minutes(15);
    std::chrono::milliseconds lockTime = std::chrono::minutes(15);
    HashCost hashCost;
    // Shown in every e-mail, as the address to write to for help.
    std::string supportEmail = "suporte@ludara.invalid";
    // The server's public base address ("http://host:port/") that e-mailed links start with.
    std::string linkBase = "http://127.0.0.1:8080/";
};

using AccountClock = std::function<UnixMillis()>;

// The system clock, in Unix milliseconds.
UnixMillis SystemNow();

struct LoginResult {
    enum class Kind { LoggedIn, ActivationPending, Refused };
    Kind kind = Kind::Refused;
    // Refused: the player's message.
    std::string message;
    AccountRecord account;
    // LoggedIn: the session token (given to the client, never stored).
    std::string token;
    // A daily bonus was granted by this login.
    bool bonusGranted = false;
    // LoggedIn: the ratings the account has received.
    RatingCounts ratings{};
};

struct SignUpResult {
    bool created = false;
    // Refused: the player's message ("apelido" in it when the nickname is the problem).
    std::string message;
    std::int64_t id = 0;
};

// What the game zone's login needs of an account.
struct ZoneAccount {
    std::int64_t idTavo = 0;
    std::int64_t id = 0;
    std::string nickname;
    int level = 1;
    int patente = 1;
    std::int64_t coins = 0;
    std::string avatar;
};

class AccountService {
public:
    AccountService(AccountStore& store, const Mailer& mailer, AccountPolicy policy, AccountClock clock = SystemNow);

    SignUpResult SignUp(std::string_view nickname, std::string_view email, std::string_view password);
    // The operator's sign-up: active at once when asked, otherwise with the activation e-mail.
    SignUpResult AddAccount(std::string_view nickname, std::string_view email, std::string_view password, bool active);
    // By nickname (active accounts only after activation).
    bool ActivateByNickname(std::string_view nickname);

    // A pending account whose activation link has expired (or whose e-mail was never written) is
    // sent a new one.
    LoginResult Login(std::string_view nickname, std::string_view password);
    LoginResult TokenLogin(std::string_view token);

    // False (and nothing sent) for an e-mail no account has.
    bool RequestPasswordChange(std::string_view email);
    // The activated account, or none for an unknown, used or expired code.
    std::optional<AccountRecord> Activate(std::string_view code);
    // Whether a password-change code can still be used (the form is shown only then).
    bool PasswordCodeValid(std::string_view code);
    // Empty on success; otherwise the player's message. The code is used only on success.
    std::string ChangePassword(std::string_view code, std::string_view newPassword);

    // The game zone's login check: the account of a valid, unexpired session token.
    std::optional<ZoneAccount> CheckSessionToken(std::string_view token);
    // The active account of a valid, unexpired session token: who an authenticated web API
    // request comes from.
    std::optional<AccountRecord> SessionAccount(std::string_view token);

    // The match cost (GameEconomy): whether the account's balance covers it, and taking it; the
    // new balance, or none (nothing taken) when it is short or the account unknown.
    bool CanPayMatch(std::int64_t accountId);
    std::optional<std::int64_t> PayMatch(std::int64_t accountId);

private:
    SignUpResult Create(std::string_view nickname, std::string_view email, std::string_view password, bool active);
    void RenewActivation(const AccountRecord& account);
    LoginResult Refuse(std::string_view nicknameKey, std::string message);
    LoginResult OpenSession(AccountRecord account);
    bool GrantDailyBonus(AccountRecord& account);
    void SendCodeMail(const AccountRecord& account, CodeKind kind, const std::string& code);
    CodeGrant Grant(CodeKind kind, const std::string& code) const;

    AccountStore& store_;
    const Mailer& mailer_;
    AccountPolicy policy_;
    AccountClock clock_;
    PasswordHasher hasher_;
    // Checked against when the nickname is unknown, so both cases take the time of a hash.
    std::string decoyHash_;
};

} // namespace Tavo::Ludara::Server
