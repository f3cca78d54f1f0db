#pragma once
// A folder served read-only over HTTP. It turns a request target into a regular file inside the
// folder, and refuses every target that could name something outside it: dot segments (plain or
// percent-encoded), encoded slashes and backslashes, NUL and control bytes, empty segments (so no
// absolute path can be smuggled in), and symbolic links whose target lies outside the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

class ServedFolder {
public:
    struct Lookup {
        enum class Kind { Found, Missing, Refused };
        Kind kind = Kind::Missing;
        // Found: the file's canonical path, and its path below the folder ("decks/12").
        std::filesystem::path file;
        std::string relative;
        // Refused: why, for the log.
        std::string reason;
    };

    // An existing directory; otherwise empty, with the reason in error.
    static std::optional<ServedFolder> Open(const std::filesystem::path& root, std::string& error);

    // The folder's canonical path.
    const std::filesystem::path& Root() const { return root_; }

    // target is the request target as received, still percent-encoded ("/decks/12?x=1").
    Lookup Find(std::string_view target) const;

private:
    explicit ServedFolder(std::filesystem::path canonicalRoot) : root_(std::move(canonicalRoot)) {}

    bool Contains(const std::filesystem::path& canonicalPath) const;

    std::filesystem::path root_;
};

} // namespace Tavo::Ludara::Server
