#pragma once
// A request as the server's parts see it, and the answer they give. Both are plain data, so a
// part's handlers know nothing of the socket library and can be called directly in tests. An
// answer's body is shared and immutable: a file held in memory is sent to every client without a
// copy.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavo::Ludara::Server {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct IncomingRequest {
    // "GET", "POST"; a HEAD request reaches the GET routes with method "HEAD".
    std::string method;
    // As received, still percent-encoded ("/decks/12?x=1").
    std::string target;
    HeaderList headers;
    std::string body;

    std::string_view Path() const;
    // After the first "?", empty when there is none.
    std::string_view Query() const;
    // The value of the first header of that name (any case); empty when there is none.
    std::string_view Header(std::string_view name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::shared_ptr<const std::string> body = std::make_shared<const std::string>();
    HeaderList headers;
    // Appended to the request's log line ("(not JSON)"), so a refusal says why in that one line.
    std::string logNote;

    static HttpAnswer Text(int status, std::string text, std::string contentType = "text/plain; charset=utf-8");
    static HttpAnswer Shared(std::shared_ptr<const std::string> body, std::string contentType);
};

} // namespace Tavo::Ludara::Server
