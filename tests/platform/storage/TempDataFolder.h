#pragma once
// A fresh data folder for one test, removed afterwards.

#include <filesystem>

#include "platform/core/DataFolder.h"
#include "support/ScratchFolder.h"

namespace StorageTest {

class TempDataFolder {
public:
    TempDataFolder() { Platform::DataFolder::Set(folder_.Path()); }

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    TestSupport::ScratchFolder folder_;
};

} // namespace StorageTest
