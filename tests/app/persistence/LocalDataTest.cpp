#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/persistence/LocalData.h"
#include "app/persistence/LogCapture.h"
#include "app/persistence/Storage.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Kelto::LocalData;
using Platform::LogLevel;
using PersistenceTest::LogCapture;

// Reads the table back from the file alone: a fresh folder forgets the loaded table, and
// returning to this one reads "localdata.sav" again.
void ReloadFromDisk(const std::filesystem::path& folder) {
    { StorageTest::TempDataFolder elsewhere; LocalData::HasKey("x"); }
    Platform::DataFolder::Set(folder);
}

struct LocalDataCase {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> act;
    std::function<void(const LogCapture& log, const std::filesystem::path& folder)> check;
};

void PrintTo(const LocalDataCase& test, std::ostream* out) { *out << test.name; }

class LocalDataCases : public testing::TestWithParam<LocalDataCase> {
protected:
    StorageTest::TempDataFolder folder;
};

TEST_P(LocalDataCases, Hold) {
    LogCapture log;
    GetParam().act(folder.Path());
    GetParam().check(log, folder.Path());
}

const auto kFile = [](const std::filesystem::path& folder) { return folder / "localdata.sav"; };

INSTANTIATE_TEST_SUITE_P(
    Kelto, LocalDataCases,
    testing::Values(
        LocalDataCase{"FirstStartReadsEmptyValuesAndLogs", [](const auto&) {},
                      [](const LogCapture& log, const auto& folder) {
                          EXPECT_FALSE(LocalData::HasKey("volumeBGM"));
                          EXPECT_EQ(LocalData::Get<float>("volumeBGM"), 0.0f);
                          EXPECT_EQ(LocalData::Get<bool>("muteSFX"), false);
                          EXPECT_EQ(LocalData::Get<std::string>("nome"), "");
                          EXPECT_EQ(log.Count(LogLevel::Error, "[Kelto.LocalData.Get(volumeBGM)] "), 1);
                          EXPECT_EQ(log.Count(LogLevel::Error, "[Kelto.LocalData.Get(muteSFX)] "), 1);
                          EXPECT_FALSE(std::filesystem::exists(kFile(folder)));
                      }},
        LocalDataCase{"SetIsOnDiskWhenItReturns",
                      [](const auto& folder) {
                          LocalData::Set("volumeBGM", 0.25f);
                          LocalData::Set("muteBGM", true);
                          LocalData::Set("nome", "São");
                          ReloadFromDisk(folder);
                      },
                      [](const LogCapture&, const auto&) {
                          EXPECT_EQ(LocalData::Get<float>("volumeBGM"), 0.25f);
                          EXPECT_EQ(LocalData::Get<bool>("muteBGM"), true);
                          EXPECT_EQ(LocalData::Get<std::string>("nome"), "São");
                      }},
        LocalDataCase{"ReplacingMayChangeTheType",
                      [](const auto& folder) {
                          LocalData::Set("k", 1.0f);
                          LocalData::Set("k", true);
                          ReloadFromDisk(folder);
                      },
                      [](const LogCapture& log, const auto&) {
                          EXPECT_EQ(LocalData::Get<bool>("k"), true);
                          EXPECT_EQ(LocalData::Get<float>("k"), 0.0f);
                          EXPECT_EQ(log.Count(LogLevel::Error, "[Kelto.LocalData.Get(k)] "), 1);
                      }},
        LocalDataCase{"DeleteKeyaRemovesAndSaves",
                      [](const auto& folder) {
                          LocalData::Set("a", 1.0f);
                          LocalData::Set("b", 2.0f);
                          LocalData::DeleteKeya("a");
                          LocalData::DeleteKeya("never there");
                          ReloadFromDisk(folder);
                      },
                      [](const LogCapture&, const auto&) {
                          EXPECT_FALSE(LocalData::HasKey("a"));
                          EXPECT_EQ(LocalData::Get<float>("b"), 2.0f);
                      }},
        LocalDataCase{"ACorruptFileLoadsEmptyAndTheNextSetReplacesIt",
                      [](const auto& folder) {
                          std::ofstream(kFile(folder), std::ios::binary) << "\x00\x01garbage";
                          ReloadFromDisk(folder);
                      },
                      [](const LogCapture& log, const auto& folder) {
                          EXPECT_FALSE(LocalData::HasKey("muteSFX"));
                          EXPECT_EQ(log.Count(LogLevel::Error, "[StorageManager.Load(localdata.sav)] "), 1);
                          LocalData::Set("muteSFX", true);
                          ReloadFromDisk(folder);
                          EXPECT_TRUE(LocalData::Get<bool>("muteSFX"));
                      }},
        LocalDataCase{"DeleteAllRemovesTheFileAndTheTable",
                      [](const auto&) {
                          LocalData::Set("a", 1.0f);
                          LocalData::DeleteAll();
                      },
                      [](const LogCapture& log, const auto& folder) {
                          EXPECT_FALSE(std::filesystem::exists(kFile(folder)));
                          EXPECT_EQ(log.Count(LogLevel::Error, "[Kelto.LocalData.DeleteAll] Arquivo deletado com sucesso: " +
                                                                   kFile(folder).string()),
                                    1);
                          EXPECT_FALSE(LocalData::HasKey("a"));
                      }}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
