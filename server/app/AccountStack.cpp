/*
 * Builds the account side over one data folder. Open prepares the folder, opens the database,
 * turns the options into mailer settings and an account policy, and hands everything to the
 * constructor, which connects the parts. Any failure it handles ends in a null pointer with the
 * reason in error.
 */
#include "server/app/AccountStack.h"

#include <system_error>

namespace Tavo::Ludara::Server {

// The store must not be null. store_ and mailer_ are declared before the members built on them, so
// they are constructed first and destroyed last.
AccountStack::AccountStack(std::unique_ptr<SqliteAccountStore> store, Mailer mailer, AccountPolicy policy)
    : store_(std::move(store)), mailer_(std::move(mailer)), service_(*store_, mailer_, std::move(policy)),
      recorder_(*store_), bots_(*store_) {}

std::unique_ptr<AccountStack> AccountStack::Open(const AccountOptions& options, std::string linkBase,
                                                 std::string& error) {
    std::error_code code;
    // A folder made here is the owner's alone: it holds the password hashes and the mails' links.
    if (std::filesystem::create_directories(options.dataFolder, code)) {
        // create_directories returns true only when it made the folder, so the permissions of an
        // existing one stay as they are.
        std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, code);
    }
    if (code || !std::filesystem::is_directory(options.dataFolder)) {
        error = "cannot use the data folder " + options.dataFolder.string() + (code ? " (" + code.message() + ")" : "");
        return nullptr;
    }
    std::unique_ptr<SqliteAccountStore> store;
    try {
        store = std::make_unique<SqliteAccountStore>(options.dataFolder / "accounts.db");
    } catch (const StoreError& failure) {
        error = failure.what();
        return nullptr;
    }
    std::optional<SmtpSettings> smtp;
    // Without an address smtp stays empty, and the mailer only writes to its outbox.
    if (!options.smtpUrl.empty()) smtp = SmtpSettings{options.smtpUrl};
    Mailer mailer(options.dataFolder / "outbox", options.smtpFrom.empty() ? options.supportEmail : options.smtpFrom,
                  smtp);
    AccountPolicy policy;
    // For example, 30 session days become 720 hours.
    policy.sessionLifetime = std::chrono::hours(24) * options.sessionDays;
    policy.hashCost.memoryKib = options.hashMemoryKib;
    policy.supportEmail = options.supportEmail;
    policy.linkBase = std::move(linkBase);
    return std::make_unique<AccountStack>(std::move(store), std::move(mailer), std::move(policy));
}

} // namespace Tavo::Ludara::Server
