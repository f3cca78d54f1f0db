#pragma once
// The account side over one data folder, as both the server and the operator's account command
// use it: the SQLite store, the mailer with its outbox, the account rules on top, and what the
// matches need of the database (the recorder of finished matches and the bot roster).

#include <memory>
#include <optional>
#include <string>

#include "server/accounts/AccountService.h"
#include "server/accounts/Mailer.h"
#include "server/app/ServerOptions.h"
#include "server/app/StoreBotRoster.h"
#include "server/app/StoreMatchRecorder.h"
#include "server/store/SqliteAccountStore.h"

namespace Tavo::Ludara::Server {

class AccountStack {
public:
    // Creates the folder when needed and opens the database; none, with the reason in error,
    // when either cannot be used. linkBase: where e-mailed links point ("http://host:port/").
    static std::unique_ptr<AccountStack> Open(const AccountOptions& options, std::string linkBase, std::string& error);

    AccountService& Accounts() { return service_; }
    AccountStore& Store() { return *store_; }
    MatchRecorder& Recorder() { return recorder_; }
    BotRoster& Bots() { return bots_; }

    AccountStack(std::unique_ptr<SqliteAccountStore> store, Mailer mailer, AccountPolicy policy);

private:
    std::unique_ptr<SqliteAccountStore> store_;
    Mailer mailer_;
    AccountService service_;
    StoreMatchRecorder recorder_;
    StoreBotRoster bots_;
};

} // namespace Tavo::Ludara::Server
