#include "server/decks/ServedFolder.h"

#include <algorithm>
#include <system_error>

#include "server/http/PercentDecode.h"

namespace Tavo::Ludara::Server {
namespace {

using Lookup = ServedFolder::Lookup;

Lookup Refuse(std::string reason) {
    Lookup lookup;
    lookup.kind = Lookup::Kind::Refused;
    lookup.reason = std::move(reason);
    return lookup;
}

// Why a decoded segment cannot name a file inside the folder, or empty when it can.
std::string_view SegmentProblem(const std::string& segment) {
    if (segment.empty()) return "empty path segment";
    if (segment == "." || segment == "..") return "dot segment";
    const bool unsafe = std::any_of(segment.begin(), segment.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
    });
    return unsafe ? "slash, backslash or control byte inside a segment" : "";
}

} // namespace

std::optional<ServedFolder> ServedFolder::Open(const std::filesystem::path& root, std::string& error) {
    std::error_code code;
    const std::filesystem::path canonical = std::filesystem::canonical(root, code);
    if (code) {
        error = "the folder " + root.string() + " does not exist (" + code.message() + ")";
        return std::nullopt;
    }
    if (!std::filesystem::is_directory(canonical, code)) {
        error = root.string() + " is not a folder";
        return std::nullopt;
    }
    return ServedFolder(canonical);
}

ServedFolder::Lookup ServedFolder::Find(std::string_view target) const {
    const std::string_view path = target.substr(0, target.find('?'));
    if (path.empty() || path.front() != '/') return Refuse("not an absolute path of this host");

    std::filesystem::path file = root_;
    std::string relative;
    std::string_view rest = path.substr(1);
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::optional<std::string> segment = PercentDecode(rest.substr(0, slash), PlusSign::Plain);
        if (!segment) return Refuse("malformed percent escape");
        if (const std::string_view problem = SegmentProblem(*segment); !problem.empty()) {
            return Refuse(std::string(problem));
        }
        file /= *segment;
        relative += (relative.empty() ? "" : "/") + *segment;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }

    std::error_code code;
    const std::filesystem::path canonical = std::filesystem::canonical(file, code);
    if (code) return Lookup{};
    if (!Contains(canonical)) return Refuse("a symbolic link leads out of the folder");
    if (!std::filesystem::is_regular_file(canonical, code)) return Lookup{};
    Lookup found;
    found.kind = Lookup::Kind::Found;
    found.file = canonical;
    found.relative = std::move(relative);
    return found;
}

bool ServedFolder::Contains(const std::filesystem::path& canonicalPath) const {
    return std::mismatch(root_.begin(), root_.end(), canonicalPath.begin(), canonicalPath.end()).first ==
           root_.end();
}

} // namespace Tavo::Ludara::Server
