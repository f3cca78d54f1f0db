#pragma once
// The subcommands of ludara-deck, one file each. Each takes its arguments (after the
// subcommand's name), writes its result to `out` and problems to `err`, and returns the exit
// code: 0 on success, 1 when the input cannot be used.

#include <ostream>
#include <span>
#include <string>

namespace Tavo::Ludara::DeckTool {

using Arguments = std::span<const std::string>;

// to-json FILE: a deck file, a catalogue file or a local data table as JSON.
int RunToJson(Arguments arguments, std::ostream& out, std::ostream& err);
// from-json SOURCE.json OUT: the deck file for the JSON form that to-json prints.
int RunFromJson(Arguments arguments, std::ostream& out, std::ostream& err);
// dump FILE: any stream's object graph as JSON.
int RunDump(Arguments arguments, std::ostream& out, std::ostream& err);
// build SOURCE_DIR OUT_DIR: every deck source of the folder checked, then OUT_DIR/decks/<id> and
// the catalogue OUT_DIR/decks/info written; nothing is written when any source has a problem.
int RunBuild(Arguments arguments, std::ostream& out, std::ostream& err);

} // namespace Tavo::Ludara::DeckTool
