#pragma once
// How the web API answers: the record written with the project's JSON mapping (the same one the
// client reads with), then that document serialised once more as a JSON string, since the
// client unwraps every answer from a string. Unreadable bodies get a plain 400.

#include <string>
#include <string_view>

#include "platform/json/JsonMapping.h"
#include "server/http/HttpExchange.h"

namespace Tavo::Ludara::Server {

// A JSON document as the client expects it: a JSON string holding the document's text.
std::string WrapDocument(std::string_view document);

template <class Record>
HttpAnswer WrappedAnswer(const Record& record) {
    return HttpAnswer::Text(200, WrapDocument(Platform::Json::ToJson(record)), "application/json; charset=utf-8");
}

// 400 for a body that is not JSON at all (as opposed to JSON of the wrong shape). Only the
// body's size goes to the log: it may hold a password.
HttpAnswer UnreadableBody(const IncomingRequest& request);

// Whether the body is a JSON document (of any shape).
bool IsJsonDocument(std::string_view body);

} // namespace Tavo::Ludara::Server
