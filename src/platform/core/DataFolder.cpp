#include "platform/core/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace Platform {
namespace {

std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

} // namespace

std::filesystem::path DataFolder::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "ludara";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "ludara";
    }
    return std::filesystem::temp_directory_path() / "ludara";
}

const std::filesystem::path& DataFolder::Get() {
    if (!Current()) Current() = Default();
    return *Current();
}

void DataFolder::Set(std::filesystem::path folder) { Current() = std::move(folder); }

bool DataFolder::Ensure() {
    std::error_code error;
    std::filesystem::create_directories(Get(), error);
    return !error && std::filesystem::is_directory(Get(), error);
}

} // namespace Platform
