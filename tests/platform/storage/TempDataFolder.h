#pragma once
// A fresh data folder for one test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/DataFolder.h"

namespace StorageTest {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ludara-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        Platform::DataFolder::Set(path_);
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace StorageTest
