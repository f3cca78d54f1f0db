#include <string_view>

#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "platform/nrbf/SystemTypes.h"
#include "tools/deck/Commands.h"
#include "tools/deck/Input.h"
#include "tools/deck/RecordJson.h"

namespace Tavo::Ludara::DeckTool {
namespace {

using namespace Platform::Nrbf;

// Which of our files the stream is, by its root class; the mapping then checks the rest.
Result<nlohmann::ordered_json> RecordsToJson(const Graph& graph) {
    using Printed = Result<nlohmann::ordered_json>;
    const ClassObject* root = graph.AsClass(graph.Root());
    const std::string name = root ? root->info->name : std::string();
    if (name == "Local.Deck") {
        auto deck = Codec<Deck>::Read(graph);
        return deck ? Printed::Ok(DeckToJson(deck.Value())) : Printed::Fail(deck.Error());
    }
    if (SystemTypes::IsInstanceOf(name, SystemTypes::kList)) {
        auto entries = Codec<std::vector<DeckInfo>>::Read(graph);
        return entries ? Printed::Ok(CatalogueToJson(entries.Value())) : Printed::Fail(entries.Error());
    }
    if (SystemTypes::IsInstanceOf(name, SystemTypes::kDictionary)) {
        auto table = Codec<ObjectTable>::Read(graph);
        return table ? Printed::Ok(TableToJson(table.Value())) : Printed::Fail(table.Error());
    }
    return Printed::Fail("not a deck, a deck catalogue or a data table (the root is " +
                         (root ? "class " + name : std::string("not a class")) + ")");
}

} // namespace

int RunToJson(Arguments arguments, std::ostream& out, std::ostream& err) {
    const std::string& path = arguments[0];
    const auto bytes = ReadInput(path, err);
    if (!bytes) return 1;
    const Result<Graph> graph = Reader::Read(*bytes);
    if (!graph) return Refuse(path, graph.Error(), err);
    const Result<nlohmann::ordered_json> printed = RecordsToJson(graph.Value());
    if (!printed) return Refuse(path, printed.Error(), err);
    out << printed.Value().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

} // namespace Tavo::Ludara::DeckTool
