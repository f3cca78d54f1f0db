#include "tools/deck/SourceProblem.h"

namespace Tavo::Ludara::DeckTool {

std::string SourceProblem::Message() const {
    std::string message = file.string() + ":" + std::to_string(line) + ": ";
    if (!card.empty()) message += "card " + card + ": ";
    return message + reason;
}

} // namespace Tavo::Ludara::DeckTool
