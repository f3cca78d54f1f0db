#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <variant>

#include "app/version/VersionController.h"
#include "platform/core/DataFolder.h"
#include "platform/push/LogLines.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Platform::Preferences;
using Tavo::Ludara::VersionController;

class VersionControllerTest : public testing::Test {
protected:
    // Drops the in-memory store so that the next read comes from the file.
    void ReloadFromDisk() {
        StorageTest::TempDataFolder elsewhere;
        Preferences::HasKey("IS_DEV");
        Platform::DataFolder::Set(folder.Path());
    }

    StorageTest::TempDataFolder folder;
};

TEST_F(VersionControllerTest, MissingKeyIsStoredAsOff) {
    ASSERT_FALSE(Preferences::HasKey("IS_DEV"));
    EXPECT_FALSE(VersionController::IS_DEV());
    ReloadFromDisk();
    ASSERT_TRUE(Preferences::HasKey("IS_DEV")) << "written to the file, not only in memory";
    EXPECT_EQ(Preferences::GetInt("IS_DEV", 0), -1);
}

// Only the int 1 means on; whatever else is stored is off and left as it was.
TEST_F(VersionControllerTest, OnlyTheStoredIntOneIsOn) {
    using Stored = std::variant<int, float, std::string>;
    struct Case {
        Stored stored;
        bool on;
    };
    for (const Case& c : {Case{1, true}, Case{-1, false}, Case{0, false}, Case{2, false}, Case{INT_MAX, false},
                          Case{1.0f, false}, Case{std::string("1"), false}}) {
        std::visit(
            [](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) Preferences::SetInt("IS_DEV", value);
                else if constexpr (std::is_same_v<T, float>) Preferences::SetFloat("IS_DEV", value);
                else Preferences::SetString("IS_DEV", value);
            },
            c.stored);
        Preferences::Save();
        ReloadFromDisk();
        const std::string label = std::visit([](const auto& value) { return testing::PrintToString(value); }, c.stored);
        EXPECT_EQ(VersionController::IS_DEV(), c.on) << label;
        if (const int* number = std::get_if<int>(&c.stored)) {
            EXPECT_EQ(Preferences::GetInt("IS_DEV", 7), *number) << label;
        }
    }
}

TEST_F(VersionControllerTest, SettingStoresOneOrMinusOneAndSurvivesAReload) {
    VersionController::IS_DEV(true);
    ReloadFromDisk();
    EXPECT_EQ(Preferences::GetInt("IS_DEV", 0), 1);
    EXPECT_TRUE(VersionController::IS_DEV());

    VersionController::IS_DEV(false);
    ReloadFromDisk();
    EXPECT_EQ(Preferences::GetInt("IS_DEV", 0), -1);
    EXPECT_FALSE(VersionController::IS_DEV());
}

// A data folder that cannot be created: the switch still works for this run.
TEST_F(VersionControllerTest, UnwritableStoreKeepsTheModeForTheRun) {
    const std::filesystem::path blocker = folder.Path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    Platform::DataFolder::Set(blocker / "data");
    PushTest::LogLines log;

    VersionController::IS_DEV(true);
    EXPECT_TRUE(VersionController::IS_DEV());
    const auto errors = log.Containing("[VersionController.IS_DEV] developer mode kept for this run only");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].level, Platform::LogLevel::Error);
}

} // namespace
