/*
 * Runs one account command from the command line against a data folder. Parse separates words from
 * options, RunAccountCommand checks the verb and its word count, and only then is the AccountStack
 * opened, so a usage error leaves the data folder untouched. The verb then leads to Add, List or
 * the activation, which work through the stack's service or store. Results go to out and
 * complaints to err, and an exception thrown while the command runs becomes a message and exit
 * code 1.
 */
#include "server/app/AccountCommand.h"

#include <string>

#include "server/app/AccountStack.h"
#include "server/app/ServerOptions.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kUsage =
    "usage: ludara-server account add NICK EMAIL [--active] [--data DIR] [--public-url URL]\n"
    "       ludara-server account activate NICK [--data DIR]\n"
    "       ludara-server account list [--data DIR]\n"
    "add reads the password from the first line of standard input.\n";

struct Command {
    // Views into the caller's arguments, with the verb first; those strings must outlive the
    // command.
    std::vector<std::string_view> words;
    bool active = false;
    ServerOptions options;
};

// Splits the words from the options (--active, and the server's own --data and --public-url).
bool Parse(const std::vector<std::string_view>& args, Command& command, std::string& error) {
    std::vector<std::string_view> serverArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--active") {
            command.active = true;
        } else if (args[i] == "--data" || args[i] == "--public-url" || args[i] == "--hash-memory") {
            // Checked before the index moves on, so an option at the very end gives an error
            // instead of a read past the arguments.
            if (i + 1 >= args.size()) {
                error = std::string(args[i]) + " needs a value";
                return false;
            }
            serverArgs.push_back(args[i]);
            serverArgs.push_back(args[++i]);
        } else if (args[i].rfind("--", 0) == 0) {
            error = "unknown option " + std::string(args[i]);
            return false;
        } else {
            command.words.push_back(args[i]);
        }
    }
    // The collected pairs go through the server's own parser, so their values obey the same rules
    // as at server start.
    ParsedServerOptions parsed = ParseServerOptions(serverArgs);
    if (const auto* usage = std::get_if<ServerUsageError>(&parsed)) {
        error = usage->message;
        return false;
    }
    command.options = std::get<ServerOptions>(std::move(parsed));
    return true;
}

// The count includes the verb, but the message leaves it out: a count of 3 reads "account add
// takes 2 arguments". It needs at least one word, because it reads the front.
bool ExpectWords(const Command& command, std::size_t count, std::string& error) {
    if (command.words.size() == count) return true;
    error = "account " + std::string(command.words.front()) + " takes " + std::to_string(count - 1) + " argument" +
            (count == 2 ? "" : "s");
    return false;
}

int Add(const Command& command, AccountService& accounts, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string password;
    std::getline(in, password);
    // Input with Windows line ends would otherwise leave a CR as part of the password.
    if (!password.empty() && password.back() == '\r') password.pop_back();
    const SignUpResult result = accounts.AddAccount(command.words[1], command.words[2], password, command.active);
    if (!result.created) {
        err << "ludara-server: " << result.message << '\n';
        return 1;
    }
    out << "account " << result.id << " created" << (command.active ? ", active" : ", activation e-mail in the outbox")
        << '\n';
    return 0;
}

int List(AccountStore& store, std::ostream& out) {
    for (const AccountRecord& account : store.List()) {
        // One account per line with tab-separated fields. A bot is shown as "bot" whether it is
        // active or not.
        out << account.id << '\t' << account.nickname << '\t' << account.email << '\t'
            << (account.bot ? "bot" : account.active ? "active" : "pending") << '\t' << account.coins << '\n';
    }
    return 0;
}

} // namespace

int RunAccountCommand(const std::vector<std::string_view>& args, std::istream& in, std::ostream& out,
                      std::ostream& err) {
    Command command;
    std::string error;
    const bool parsed = Parse(args, command, error);
    const std::string_view verb = command.words.empty() ? "" : command.words.front();
    // Words wanted, verb included: "add NICK EMAIL" is 3. Zero marks a missing or unknown verb.
    const std::size_t expected = verb == "add" ? 3 : verb == "activate" ? 2 : verb == "list" ? 1 : 0;
    if (parsed && expected == 0) {
        error = verb.empty() ? "account needs add, activate or list" : "unknown account command " + std::string(verb);
    }
    // The order matters: a parse error keeps its own message, and ExpectWords runs only when a
    // known verb guarantees a first word.
    if (!parsed || expected == 0 || !ExpectWords(command, expected, error)) {
        err << "ludara-server: " << error << '\n' << kUsage;
        return 2;
    }
    // Links name the public address, else the server's default address.
    const std::string& publicUrl = command.options.accounts.publicUrl;
    const std::unique_ptr<AccountStack> stack =
        AccountStack::Open(command.options.accounts, publicUrl.empty() ? AccountPolicy{}.linkBase : publicUrl, error);
    if (!stack) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    try {
        if (verb == "add") return Add(command, stack->Accounts(), in, out, err);
        if (verb == "list") return List(stack->Store(), out);
        // Only "activate" remains here, since the verb was checked above.
        if (!stack->Accounts().ActivateByNickname(command.words[1])) {
            err << "ludara-server: no account is called " << command.words[1] << '\n';
            return 1;
        }
        out << "account " << command.words[1] << " activated\n";
        return 0;
    } catch (const std::exception& failure) {
        err << "ludara-server: " << failure.what() << '\n';
        return 1;
    }
}

} // namespace Tavo::Ludara::Server
