// ludara-server: the reference server. Today it is the deck host and the game server; the web
// API joins them as a further part of the same run.
#include <iostream>
#include <string_view>
#include <vector>

#include "server/app/ServerOptions.h"
#include "server/app/ServerRun.h"

int main(int argc, char** argv) {
    using namespace Tavo::Ludara::Server;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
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
