#include "platform/nrbf/Reader.h"
#include "tools/deck/Commands.h"
#include "tools/deck/GraphJson.h"
#include "tools/deck/Input.h"

namespace Tavo::Ludara::DeckTool {

int RunDump(Arguments arguments, std::ostream& out, std::ostream& err) {
    const std::string& path = arguments[0];
    const auto bytes = ReadInput(path, err);
    if (!bytes) return 1;
    const auto graph = Platform::Nrbf::Reader::Read(*bytes);
    if (!graph) return Refuse(path, graph.Error(), err);
    const auto printed = GraphToJson(graph.Value());
    if (!printed) return Refuse(path, printed.Error(), err);
    out << printed.Value().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

} // namespace Tavo::Ludara::DeckTool
