// ludara-server: the reference server (the deck host and the web API; the game-server zones
// join them as further parts of the same run), and the operator's account command.
#include <iostream>
#include <string_view>
#include <vector>

#include "server/app/AccountCommand.h"
#include "server/app/ServerOptions.h"
#include "server/app/ServerRun.h"

int main(int argc, char** argv) {
    using namespace Tavo::Ludara::Server;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "account") {
        return RunAccountCommand({args.begin() + 1, args.end()}, std::cin, std::cout, std::cerr);
    }
    const ParsedServerOptions parsed = ParseServerOptions(args);
    if (const auto* error = std::get_if<ServerUsageError>(&parsed)) {
        std::cerr << "ludara-server: " << error->message << '\n' << ServerUsage();
        return 2;
    }
    const auto& options = std::get<ServerOptions>(parsed);
    if (options.showHelp) {
        std::cout << ServerUsage();
        return 0;
    }
    return RunServer(options, std::cout, std::cerr);
}
