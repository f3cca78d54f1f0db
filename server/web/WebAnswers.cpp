/*
 * Wraps a JSON document in a JSON string and tells JSON bodies from the rest.
 */
#include "server/web/WebAnswers.h"

#include <variant>

#include "platform/json/DocumentParser.h"
#include "platform/json/Node.h"

namespace Tavo::Ludara::Server {

std::string WrapDocument(std::string_view document) {
    // The document {"a":1} leaves as "{\"a\":1}", so a client has to parse twice to reach the
    // record.
    return Platform::Json::Node::String(std::string(document)).Dump();
}

HttpAnswer UnreadableBody(const IncomingRequest& request) {
    HttpAnswer answer = HttpAnswer::Text(400, "the body is not a JSON document\n");
    answer.logNote = "a body of " + std::to_string(request.body.size()) + " bytes that is not JSON";
    return answer;
}

bool IsJsonDocument(std::string_view body) {
    // An empty or all-whitespace body is turned away here, before the parser sees it.
    return body.find_first_not_of(" \t\r\n") != std::string_view::npos &&
           std::holds_alternative<Platform::Json::Node>(Platform::Json::ParseDocument(body));
}

} // namespace Tavo::Ludara::Server
