/*
 * Reads the parts of a request as views into its own strings, so a result stays valid only while
 * the request lives unchanged, and builds answers whose body is held through a shared pointer.
 */
#include "server/http/HttpExchange.h"

#include <algorithm>
#include <cctype>

namespace Tavo::Ludara::Server {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because this form of std::equal reads as many bytes of b as a has;
    // unsigned char keeps bytes above 0x7f valid for tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

std::string_view IncomingRequest::Path() const {
    const std::string_view all = target;
    return all.substr(0, all.find('?'));
}

std::string_view IncomingRequest::Query() const {
    const std::size_t mark = target.find('?');
    // The view is made before substr, which on the string itself would return a temporary and
    // leave the result dangling.
    return mark == std::string::npos ? std::string_view{} : std::string_view(target).substr(mark + 1);
}

std::string_view IncomingRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameIgnoringCase(key, name)) return value;
    }
    return {};
}

HttpAnswer HttpAnswer::Text(int status, std::string text, std::string contentType) {
    HttpAnswer answer;
    answer.status = status;
    answer.contentType = std::move(contentType);
    answer.body = std::make_shared<const std::string>(std::move(text));
    return answer;
}

HttpAnswer HttpAnswer::Shared(std::shared_ptr<const std::string> body, std::string contentType) {
    HttpAnswer answer;
    answer.contentType = std::move(contentType);
    answer.body = std::move(body);
    return answer;
}

} // namespace Tavo::Ludara::Server
