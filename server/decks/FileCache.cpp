#include "server/decks/FileCache.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace Tavo::Ludara::Server {
namespace {

using Kind = ServedFolder::Lookup::Kind;

std::shared_ptr<const std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    auto bytes = std::make_shared<std::string>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return nullptr;
    return bytes;
}

} // namespace

FileCache::FileCache(ServedFolder folder, FileCacheLimits limits) : folder_(std::move(folder)), limits_(limits) {}

FileCache::Result FileCache::Get(std::string_view target) {
    const std::string key(target.substr(0, target.find('?')));
    {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(key);
        if (found != entries_.end() && std::chrono::steady_clock::now() - found->second.checked < limits_.recheck) {
            return Result{Kind::Found, found->second.bytes, found->second.relative, {}};
        }
    }
    return Load(key, target);
}

FileCache::Result FileCache::Load(const std::string& key, std::string_view target) {
    ServedFolder::Lookup lookup = folder_.Find(target);
    std::error_code code;
    const auto modified = lookup.kind == Kind::Found ? std::filesystem::last_write_time(lookup.file, code)
                                                     : std::filesystem::file_time_type{};
    const auto size = lookup.kind == Kind::Found && !code ? std::filesystem::file_size(lookup.file, code) : 0;
    if (lookup.kind != Kind::Found || code) {
        const std::lock_guard lock(mutex_);
        if (const auto found = entries_.find(key); found != entries_.end()) {
            totalBytes_ -= found->second.bytes->size();
            entries_.erase(found);
        }
        if (lookup.kind == Kind::Found) return Result{Kind::Found, nullptr, std::move(lookup.relative), {}};
        return Result{lookup.kind, nullptr, {}, std::move(lookup.reason)};
    }
    {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(key);
        if (found != entries_.end() && found->second.file == lookup.file && found->second.modified == modified &&
            found->second.bytes->size() == size) {
            found->second.checked = std::chrono::steady_clock::now();
            return Result{Kind::Found, found->second.bytes, found->second.relative, {}};
        }
    }
    std::shared_ptr<const std::string> bytes = ReadFile(lookup.file);
    if (bytes && bytes->size() <= limits_.maxFileBytes) {
        Keep(key, Entry{bytes, lookup.relative, lookup.file, modified, std::chrono::steady_clock::now()});
    }
    return Result{Kind::Found, std::move(bytes), std::move(lookup.relative), {}};
}

void FileCache::Keep(const std::string& key, Entry entry) {
    const std::lock_guard lock(mutex_);
    if (const auto found = entries_.find(key); found != entries_.end()) {
        totalBytes_ -= found->second.bytes->size();
        entries_.erase(found);
    }
    if (entries_.size() >= limits_.maxEntries || totalBytes_ + entry.bytes->size() > limits_.maxTotalBytes) return;
    totalBytes_ += entry.bytes->size();
    entries_.emplace(key, std::move(entry));
}

} // namespace Tavo::Ludara::Server
