#pragma once
// The deck host's files held in memory, so a request costs no disk read: each target that named
// a file keeps that file's bytes, and every `recheck` the target is looked up again (the
// folder's refusals included) and the file reloaded when its size or time changed. Bounded in
// entries and bytes; a file that does not fit is read from disk for each request instead.
// Safe to use from several threads.

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/decks/ServedFolder.h"

namespace Tavo::Ludara::Server {

struct FileCacheLimits {
    std::size_t maxEntries = 4096;
    std::size_t maxFileBytes = 16 * 1024 * 1024;
    std::size_t maxTotalBytes = 256 * 1024 * 1024;
    std::chrono::milliseconds recheck{1000};
};

class FileCache {
public:
    struct Result {
        ServedFolder::Lookup::Kind kind = ServedFolder::Lookup::Kind::Missing;
        // Found: the bytes (none when the file could not be read) and the path below the folder.
        std::shared_ptr<const std::string> bytes;
        std::string relative;
        // Refused: why, for the log.
        std::string reason;
    };

    explicit FileCache(ServedFolder folder, FileCacheLimits limits = {});

    // target as received, still percent-encoded.
    Result Get(std::string_view target);

private:
    struct Entry {
        std::shared_ptr<const std::string> bytes;
        std::string relative;
        std::filesystem::path file;
        std::filesystem::file_time_type modified;
        std::chrono::steady_clock::time_point checked;
    };

    Result Load(const std::string& key, std::string_view target);
    void Keep(const std::string& key, Entry entry);

    ServedFolder folder_;
    FileCacheLimits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t totalBytes_ = 0;
};

} // namespace Tavo::Ludara::Server
