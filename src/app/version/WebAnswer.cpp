#include "app/version/WebAnswer.h"

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara::WebAnswer {

bool IsHtmlPage(std::string_view text) { return text.find(kHtmlMarker) != std::string_view::npos; }

std::string Unwrap(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '"') return std::string(text);
    Platform::Json::ReadResult<std::string> decoded = Platform::Json::FromJson<std::string>(text);
    return decoded ? std::move(decoded).Value() : std::string(text);
}

std::optional<std::string> Read(const Platform::Http::HttpResponse& response) {
    if (!response.Ok()) return std::nullopt;
    std::string text = response.Text();
    if (IsHtmlPage(text)) return std::nullopt;
    return Unwrap(text);
}

} // namespace Tavo::Ludara::WebAnswer
