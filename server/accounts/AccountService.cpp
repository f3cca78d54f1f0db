/*
 * Carries an account from sign-up through activation to login, and afterwards answers for its
 * session tokens and match payments. Codes and tokens leave in the clear, in a mail link or a
 * login result, but go to the store only as digests, so each lookup digests what the caller
 * brings. A code is stored before its mail is sent, so the link already works when it arrives.
 * Password login passes the lock check and counts failures; token login does neither, but both can
 * grant the daily bonus.
 */
#include "server/accounts/AccountService.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "server/accounts/AccountMails.h"
#include "server/accounts/GameEconomy.h"
#include "server/accounts/SecretCodes.h"
#include "server/accounts/SignUpRules.h"
#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "Accounts";
constexpr UnixMillis kDayMillis = 24LL * 60 * 60 * 1000;
// A nickname or password longer than this is not even hashed.
constexpr std::size_t kMaxCredentialBytes = 1024;

// Shared by unknown nicknames, bots, wrong passwords and oversized input, so the answer does not
// tell which it was.
const std::string kWrongLogin = "Apelido ou senha incorretos.";
// The 15 minutes are fixed text, while the real duration is AccountPolicy::lockTime; change them
// together.
const std::string kLockedLogin = "Muitas tentativas erradas. Tente de novo daqui a 15 minutos.";

void LogLine(const std::string& text) { Platform::Log::Info(Platform::Log::TaggedLine(kLogTag, text)); }

// Nicknames in the log are safe text and never longer than a nickname can be.
std::string ForLog(std::string_view nickname) { return LogSafeText(nickname.substr(0, 64)); }

} // namespace

UnixMillis SystemNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The initialisers depend on the order of the members: hasher_ reads the cost from policy_, not
// from the moved-from parameter, and decoyHash_ needs a ready hasher_. The decoy hashes a fresh
// secret at the same cost as real passwords.
AccountService::AccountService(AccountStore& store, const Mailer& mailer, AccountPolicy policy, AccountClock clock)
    : store_(store), mailer_(mailer), policy_(std::move(policy)), clock_(std::move(clock)), hasher_(policy_.hashCost),
      decoyHash_(hasher_.Hash(NewSecret())) {}

SignUpResult AccountService::SignUp(std::string_view nickname, std::string_view email, std::string_view password) {
    return Create(nickname, email, password, false);
}

SignUpResult AccountService::AddAccount(std::string_view nickname, std::string_view email, std::string_view password,
                                        bool active) {
    return Create(nickname, email, password, active);
}

SignUpResult AccountService::Create(std::string_view nickname, std::string_view email, std::string_view password,
                                    bool active) {
    const std::string composed = ComposedNickname(nickname);
    // All three checks run before the loop starts, and the first problem in the order nickname,
    // e-mail, password is the one reported.
    for (const std::string& problem : {NicknameProblem(composed), EmailProblem(email), PasswordProblem(password)}) {
        if (!problem.empty()) return SignUpResult{false, problem, 0};
    }
    AccountRecord account;
    account.nickname = composed;
    account.nicknameKey = NicknameKey(composed);
    account.email = std::string(email);
    account.passwordHash = hasher_.Hash(password);
    account.active = active;
    account.coins = GameEconomy::kStartingEnergy;
    account.avatarId = GameEconomy::kFirstAvatarId;
    account.avatar = std::string(GameEconomy::kStartingAvatar);
    account.createdAt = clock_();
    const std::string code = NewSecret();
    std::optional<CodeGrant> activation;
    // An account that starts active gets no grant, and its code goes unused.
    if (!active) activation = Grant(CodeKind::Activation, code);

    std::int64_t id = 0;
    // Whether the nickname or e-mail is free is decided by the store's outcome, not by a lookup
    // beforehand that another sign-up could overtake.
    switch (store_.Create(account, activation, id)) {
    case CreateOutcome::NicknameTaken:
        return SignUpResult{false, "Este apelido já está em uso. Escolha outro.", 0};
    case CreateOutcome::EmailTaken:
        return SignUpResult{false, "Já existe um cadastro com este e-mail.", 0};
    case CreateOutcome::Created:
        break;
    }
    account.id = id;
    LogLine("account " + std::to_string(id) + " (" + ForLog(composed) + ") created" + (active ? ", active" : ""));
    // Sent only after the store has accepted account and code. A mail that fails is logged and the
    // sign-up still counts as created.
    if (!active) SendCodeMail(account, CodeKind::Activation, code);
    return SignUpResult{true, {}, id};
}

bool AccountService::ActivateByNickname(std::string_view nickname) {
    const std::optional<AccountRecord> account = store_.FindByNicknameKey(NicknameKey(ComposedNickname(nickname)));
    return account && store_.Activate(account->id);
}

LoginResult AccountService::Login(std::string_view nickname, std::string_view password) {
    // Measured on the raw input, before any normalising or hashing; such a try is not counted as a
    // failed login.
    if (nickname.size() > kMaxCredentialBytes || password.size() > kMaxCredentialBytes) {
        return LoginResult{LoginResult::Kind::Refused, kWrongLogin, {}, {}, false};
    }
    const std::string key = NicknameKey(ComposedNickname(nickname));
    const UnixMillis now = clock_();
    // Checked before the password, so during a lock even the right one is refused, no hash is
    // computed and the try adds no further failure.
    if (store_.LockedUntil(key, now)) {
        LogLine("login refused for " + ForLog(nickname) + ": locked after repeated failures");
        return LoginResult{LoginResult::Kind::Refused, kLockedLogin, {}, {}, false};
    }
    std::optional<AccountRecord> account = store_.FindByNicknameKey(key);
    const bool matches = PasswordHasher::Verify(account ? account->passwordHash : decoyHash_, password);
    // Tested only after Verify has run, so unknown nicknames and bots also cost a hash. All three
    // cases count as failures of the nickname.
    if (!account || account->bot || !matches) return Refuse(key, kWrongLogin);
    store_.ClearFailedLogins(key);
    // Reached only with the right password, so nobody else learns that the account is pending. The
    // failures are already cleared by then.
    if (!account->active) {
        LogLine("login of account " + std::to_string(account->id) + ": activation pending");
        RenewActivation(*account);
        return LoginResult{LoginResult::Kind::ActivationPending, {}, *account, {}, false};
    }
    return OpenSession(std::move(*account));
}

LoginResult AccountService::Refuse(std::string_view nicknameKey, std::string message) {
    const UnixMillis now = clock_();
    // Failures are counted per nickname key, whether or not an account has it. With the default
    // policy, the fifth within 15 minutes sets the lock; that try still gets the wrong-login
    // message, and the next one gets the locked message.
    const int failures = store_.AddFailedLogin(nicknameKey, now, now - policy_.failureWindow.count());
    if (failures >= policy_.maxFailedLogins) {
        store_.Lock(nicknameKey, now + policy_.lockTime.count());
        Platform::Log::Warning(Platform::Log::TaggedLine(
            kLogTag, "nickname " + ForLog(nicknameKey) + " locked for " +
                         std::to_string(std::chrono::duration_cast<std::chrono::minutes>(policy_.lockTime).count()) +
                         " minutes after " + std::to_string(failures) + " failed logins"));
    } else {
        LogLine("login refused for " + ForLog(nicknameKey) + ": wrong nickname or password");
    }
    return LoginResult{LoginResult::Kind::Refused, std::move(message), {}, {}, false};
}

LoginResult AccountService::OpenSession(AccountRecord account) {
    LoginResult result{LoginResult::Kind::LoggedIn, {}, {}, NewSecret(), false, store_.RatingsOf(account.id)};
    // The store gets the digest and the expiry time; the token itself exists only in the result.
    store_.AddSession(account.id, SecretDigest(result.token), clock_() + policy_.sessionLifetime.count());
    result.bonusGranted = GrantDailyBonus(account);
    LogLine("account " + std::to_string(account.id) + " logged in" + (result.bonusGranted ? " (daily bonus)" : ""));
    // Moved last, because the steps above still need the id and GrantDailyBonus updates this
    // record, so the client sees the new balance.
    result.account = std::move(account);
    return result;
}

LoginResult AccountService::TokenLogin(std::string_view token) {
    // Text that cannot be a secret is turned away without asking the store.
    if (!LooksLikeSecret(token)) return LoginResult{LoginResult::Kind::Refused, kWrongLogin, {}, {}, false};
    std::optional<AccountRecord> account = store_.FindSession(SecretDigest(token), clock_());
    if (!account) {
        LogLine("token login refused: unknown or expired session");
        return LoginResult{LoginResult::Kind::Refused, "Sua sessão expirou. Entre de novo.", {}, {}, false};
    }
    // The caller's token is handed back and no session is added.
    LoginResult result{LoginResult::Kind::LoggedIn, {}, {}, std::string(token), false, store_.RatingsOf(account->id)};
    result.bonusGranted = GrantDailyBonus(*account);
    LogLine("account " + std::to_string(account->id) + " logged in by token" +
            (result.bonusGranted ? " (daily bonus)" : ""));
    result.account = std::move(*account);
    return result;
}

// The first login of a calendar day (UTC) grants the next day's bonus of the table; a missed day
// starts the table again. The balance never passes the cap through a bonus.
bool AccountService::GrantDailyBonus(AccountRecord& account) {
    const UnixMillis now = clock_();
    // Whole division numbers the UTC days, so 23:59 and 00:01 are different days though two
    // minutes apart.
    const UnixMillis today = now / kDayMillis;
    // Using >= also refuses a bonus when the clock has gone back to before the last one.
    if (account.bonusAt && *account.bonusAt / kDayMillis >= today) return false;
    const bool consecutive = account.bonusAt && *account.bonusAt / kDayMillis == today - 1;
    // After day 2 comes 2 % 5 + 1 = 3, and after day 5 comes 5 % 5 + 1 = 1. A first bonus or a
    // missed day gives 1.
    const int day = consecutive ? account.bonusDay % static_cast<int>(GameEconomy::kDailyBonus.size()) + 1 : 1;
    const std::int64_t bonus = GameEconomy::kDailyBonus[static_cast<std::size_t>(day - 1)];
    // A balance of 58 with a bonus of 10 stops at 60. The outer max keeps a balance already above
    // the cap, so 75 stays 75 instead of dropping to 60.
    const std::int64_t coins =
        std::max(account.coins, std::min<std::int64_t>(GameEconomy::kEnergyCap, account.coins + bonus));
    // Recorded even when the cap leaves the balance unchanged: the day is used up and the login
    // still reports a bonus.
    store_.GrantBonus(account.id, day, now, coins);
    account.bonusDay = day;
    account.bonusAt = now;
    account.coins = coins;
    return true;
}

void AccountService::RenewActivation(const AccountRecord& account) {
    // While a usable code exists nothing is sent, so repeated logins do not produce a mail each.
    if (store_.HasCode(account.id, CodeKind::Activation, clock_())) return;
    const std::string code = NewSecret();
    store_.AddCode(account.id, Grant(CodeKind::Activation, code));
    LogLine("account " + std::to_string(account.id) + " had no usable activation link; a new one is sent");
    SendCodeMail(account, CodeKind::Activation, code);
}

// True means that a code was stored, not that the mail went out: SendCodeMail only logs a failure.
bool AccountService::RequestPasswordChange(std::string_view email) {
    if (!EmailProblem(email).empty()) return false;
    const std::optional<AccountRecord> account = store_.FindByEmail(email);
    if (!account) {
        LogLine("password change refused: no account has that e-mail");
        return false;
    }
    const std::string code = NewSecret();
    store_.AddCode(account->id, Grant(CodeKind::PasswordChange, code));
    LogLine("password change requested for account " + std::to_string(account->id));
    SendCodeMail(*account, CodeKind::PasswordChange, code);
    return true;
}

std::optional<AccountRecord> AccountService::Activate(std::string_view code) {
    if (!LooksLikeSecret(code)) return std::nullopt;
    const std::optional<std::int64_t> id = store_.ActivateWithCode(SecretDigest(code), clock_());
    if (!id) {
        LogLine("activation refused: unknown, used or expired link");
        return std::nullopt;
    }
    LogLine("account " + std::to_string(*id) + " activated");
    return store_.FindById(*id);
}

// Looks at the code without using it up, so the same code still works in ChangePassword.
bool AccountService::PasswordCodeValid(std::string_view code) {
    return LooksLikeSecret(code) && store_.PeekCode(CodeKind::PasswordChange, SecretDigest(code), clock_());
}

std::string AccountService::ChangePassword(std::string_view code, std::string_view newPassword) {
    static const std::string kExpired = "Este endereço já foi usado ou expirou. Peça uma nova alteração de senha.";
    // The code is checked first and the password rules next, so a useless code costs no hash and a
    // rejected password leaves the code usable for another try.
    if (!PasswordCodeValid(code)) return kExpired;
    if (std::string problem = PasswordProblem(newPassword); !problem.empty()) return problem;
    const std::optional<std::int64_t> id =
        store_.ChangePasswordWithCode(SecretDigest(code), hasher_.Hash(newPassword), clock_());
    // The code may expire or be used while the new password is being hashed, so the store's answer
    // decides, not the earlier check.
    if (!id) return kExpired;
    LogLine("password of account " + std::to_string(*id) + " changed; its sessions ended");
    return {};
}

std::optional<ZoneAccount> AccountService::CheckSessionToken(std::string_view token) {
    const std::optional<AccountRecord> account = SessionAccount(token);
    if (!account) return std::nullopt;
    // The zone gets both ids: account 42 has idTavo 1,000,042.
    return ZoneAccount{account->id + GameEconomy::kTavoIdOffset,
                       account->id,
                       account->nickname,
                       account->level,
                       account->patente,
                       account->coins,
                       account->avatar};
}

std::optional<AccountRecord> AccountService::SessionAccount(std::string_view token) {
    if (!LooksLikeSecret(token)) return std::nullopt;
    std::optional<AccountRecord> account = store_.FindSession(SecretDigest(token), clock_());
    // A valid session is not enough: the account must also be active and not a bot.
    // CheckSessionToken relies on this too.
    if (!account || !account->active || account->bot) return std::nullopt;
    return account;
}

// Only reads: a balance of 5 covers the cost, 4 does not. The balance can change before PayMatch,
// so the result of PayMatch is the one that counts.
bool AccountService::CanPayMatch(std::int64_t accountId) {
    const std::optional<AccountRecord> account = store_.FindById(accountId);
    return account && account->coins >= GameEconomy::kMatchCost;
}

std::optional<std::int64_t> AccountService::PayMatch(std::int64_t accountId) {
    return store_.DeductCoins(accountId, GameEconomy::kMatchCost);
}

// Holds only the digest, so the caller must keep the plain code for the mail. The lifetime is in
// milliseconds, like the clock, so the two add directly.
CodeGrant AccountService::Grant(CodeKind kind, const std::string& code) const {
    return CodeGrant{kind, SecretDigest(code), clock_() + policy_.codeLifetime.count()};
}

void AccountService::SendCodeMail(const AccountRecord& account, CodeKind kind, const std::string& code) {
    // Every kind other than Activation gets the password path and text, so a new CodeKind needs
    // its own branch here.
    const bool activation = kind == CodeKind::Activation;
    const std::string link = CodeLink(policy_.linkBase, activation ? kActivationPath : kPasswordPath, code);
    const MailMessage message = activation
                                    ? ActivationMail(account.nickname, account.email, link, policy_.supportEmail)
                                    : PasswordChangeMail(account.nickname, account.email, link, policy_.supportEmail);
    // A failure ends in the log, and neither the caller nor the player hears of it; the stored
    // code stays as it is.
    if (!mailer_.Send(message)) {
        Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, "the e-mail for account " + std::to_string(account.id) +
                                                                     " could not be written"));
    }
}

} // namespace Tavo::Ludara::Server
