#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace Platform {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail("cannot write", path);
        done += static_cast<std::size_t>(written);
    }
}

// Makes the rename itself durable; a folder that cannot be opened only loses that guarantee.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;  // mkostemp's XXXXXX

// Whether `name` is one of Write's temporary files.
bool IsTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view letters = name.substr(mark + kTemporaryMark.size());
    return letters.size() == kTemporaryLetters &&
           std::all_of(letters.begin(), letters.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::string pattern = path.string() + std::string(kTemporaryMark) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) Fail("cannot create a temporary file beside", path);
    const std::filesystem::path temporary(name.data());
    try {
        WriteAll(fd, bytes, path);
        if (::fsync(fd) != 0) Fail("cannot flush", path);
        if (::close(fd) != 0) {
            ::unlink(temporary.c_str());
            Fail("cannot close", path);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail("cannot replace", path);
    }
    SyncFolder(path.parent_path());
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
    Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::size_t AtomicFile::RemoveLeftovers(const std::filesystem::path& folder, std::chrono::seconds age) {
    namespace fs = std::filesystem;
    const auto oldest = fs::file_time_type::clock::now() - age;
    std::vector<fs::path> leftovers;
    std::error_code error;
    // Symbolic links are not followed: only what lies inside the folder itself is touched.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
        if (IsTemporaryName(it->path().filename().string()) && it->last_write_time(ignored) < oldest) {
            leftovers.push_back(it->path());
        }
    }
    std::size_t removed = 0;
    for (const fs::path& path : leftovers) removed += fs::remove(path, error) ? 1 : 0;
    return removed;
}

} // namespace Platform
