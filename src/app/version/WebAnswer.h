#pragma once
// How an answer of the web API (the version endpoint included) becomes the text its caller
// reads. The server sends its document serialised once more as a JSON string; that string is
// decoded as JSON, so quotes and backslashes inside the document's own texts arrive intact. An
// answer that is not a JSON string (a bare number, `true`, a plain object) passes unchanged. A
// failed request, or an HTML page (a proxy's or a server's error page, even with status 200),
// is no answer.

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpResponse.h"

namespace Tavo::Ludara::WebAnswer {

inline constexpr std::string_view kHtmlMarker = "<!DOCTYPE html>";

bool IsHtmlPage(std::string_view text);

// The document inside `text`: the decoded value when `text` is a JSON string, else `text`.
std::string Unwrap(std::string_view text);

// The unwrapped text of a successful, non-HTML answer; none otherwise.
std::optional<std::string> Read(const Platform::Http::HttpResponse& response);

} // namespace Tavo::Ludara::WebAnswer
