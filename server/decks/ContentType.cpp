#include "server/decks/ContentType.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Tavo::Ludara::Server {
namespace {

struct ExtensionType {
    std::string_view extension;
    std::string_view type;
};

constexpr ExtensionType kExtensionTypes[] = {
    {".json", "application/json"}, {".png", "image/png"},     {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},       {".svg", "image/svg+xml"}, {".txt", "text/plain; charset=utf-8"},
};

constexpr std::string_view kCataloguePath = "decks/info";

std::string LowerExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string extension(path.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

std::string_view ContentTypeFor(std::string_view relativePath) {
    if (relativePath == kCataloguePath) return "application/json";
    const std::string extension = LowerExtension(relativePath);
    for (const ExtensionType& known : kExtensionTypes) {
        if (extension == known.extension) return known.type;
    }
    return "application/octet-stream";
}

} // namespace Tavo::Ludara::Server
