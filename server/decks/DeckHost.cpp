#include "server/decks/DeckHost.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/core/Log.h"
#include "server/decks/ContentType.h"
#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "DeckHost";

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

void AnswerNotFound(httplib::Response& response) {
    response.status = 404;
    response.set_content("not found\n", "text/plain");
}

void Answer(const ServedFolder& folder, const httplib::Request& request, httplib::Response& response) {
    const ServedFolder::Lookup lookup = folder.Find(request.target);
    switch (lookup.kind) {
    case ServedFolder::Lookup::Kind::Refused:
        Platform::Log::Warning(
            Platform::Log::TaggedLine(kLogTag, "refused " + LogSafeText(request.target) + ": " + lookup.reason));
        AnswerNotFound(response);
        return;
    case ServedFolder::Lookup::Kind::Missing:
        AnswerNotFound(response);
        return;
    case ServedFolder::Lookup::Kind::Found:
        break;
    }
    std::optional<std::string> bytes = ReadFile(lookup.file);
    if (!bytes) {
        Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, "cannot read " + lookup.file.string()));
        response.status = 500;
        response.set_content("the file cannot be read\n", "text/plain");
        return;
    }
    response.set_content(*bytes, std::string(ContentTypeFor(lookup.relative)));
}

} // namespace

void DeckHost::Mount(HttpService& service) const {
    // Every GET reaches the folder's own checks, whatever its target holds.
    service.Routes().Get(HttpService::kAnyTarget, [folder = folder_](const httplib::Request& request,
                                                                   httplib::Response& response) {
        Answer(folder, request, response);
    });
}

} // namespace Tavo::Ludara::Server
