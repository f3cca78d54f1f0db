#include <string>
#include <system_error>

#include "local/records/DeckNrbf.h"
#include "platform/storage/AtomicFile.h"
#include "tools/deck/Commands.h"
#include "tools/deck/Input.h"
#include "tools/deck/RecordJson.h"

namespace Tavo::Ludara::DeckTool {

int RunFromJson(Arguments arguments, std::ostream& out, std::ostream& err) {
    const std::string& source = arguments[0];
    const std::string& target = arguments[1];
    const auto bytes = ReadInput(source, err);
    if (!bytes) return 1;
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (document.is_discarded()) return Refuse(source, "not valid JSON", err);
    const Platform::Nrbf::Result<Deck> deck = DeckFromJson(document);
    if (!deck) return Refuse(source, deck.Error(), err);
    try {
        Platform::AtomicFile::Write(target, Platform::Nrbf::Encode(deck.Value()));
    } catch (const std::system_error& error) {
        return Refuse(target, error.what(), err);
    }
    out << "wrote deck " << deck.Value().id << " (" << deck.Value().cards.size() << " cards) to " << target << '\n';
    return 0;
}

} // namespace Tavo::Ludara::DeckTool
