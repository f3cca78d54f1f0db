// ludara-deck: inspect and build the binary files the client keeps (decks, the deck catalogue,
// the local data table).

#include <iostream>
#include <string>
#include <vector>

#include "tools/deck/Commands.h"

namespace {

using namespace Tavo::Ludara::DeckTool;

struct Subcommand {
    const char* name;
    const char* usage;
    std::size_t arguments;
    int (*run)(Arguments, std::ostream&, std::ostream&);
};

constexpr Subcommand kSubcommands[] = {
    {"to-json", "to-json FILE          print a deck, catalogue or data table file as JSON", 1, RunToJson},
    {"from-json", "from-json SOURCE.json OUT   write a deck file from its JSON form", 2, RunFromJson},
    {"dump", "dump FILE             print any stream's object graph as JSON", 1, RunDump},
    {"build", "build SOURCE_DIR OUT_DIR    check the deck sources and write OUT_DIR/decks", 2, RunBuild},
};

int Usage() {
    std::cerr << "usage: ludara-deck SUBCOMMAND ARGUMENTS\n";
    for (const Subcommand& subcommand : kSubcommands) std::cerr << "  " << subcommand.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string name = argv[1];
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    for (const Subcommand& subcommand : kSubcommands) {
        if (name != subcommand.name) continue;
        if (arguments.size() != subcommand.arguments) return Usage();
        return subcommand.run(arguments, std::cout, std::cerr);
    }
    return Usage();
}
