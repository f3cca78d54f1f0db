#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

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

std::vector<char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
        LocalDataCase{"ADamagedFileIsKeptBesideItAndLogged",
                      [](const auto& folder) {
                          LocalData::Set("volumeBGM", 0.5f);
                          LocalData::Set("nome", "Joana");
                          auto bytes = ReadBytes(kFile(folder));
                          for (std::size_t i = 0; i < 10; ++i) bytes[bytes.size() / 2 + i] ^= 0x5A;
                          std::ofstream(kFile(folder), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                          ReloadFromDisk(folder);
                      },
                      [](const LogCapture& log, const auto& folder) {
                          const std::filesystem::path kept = kFile(folder).string() + ".damaged";
                          EXPECT_FALSE(LocalData::HasKey("volumeBGM"));
                          EXPECT_FALSE(std::filesystem::exists(kFile(folder)));
                          ASSERT_TRUE(std::filesystem::exists(kept));
                          EXPECT_EQ(log.Count(LogLevel::Error, "it is kept as " + kept.string()), 1);
                          LocalData::Set("muteSFX", true);  // the defaults' file does not replace what was kept
                          EXPECT_TRUE(std::filesystem::exists(kFile(folder)));
                          EXPECT_TRUE(std::filesystem::exists(kept));
                      }},
        LocalDataCase{"AFolderInItsPlaceIsReportedOnceAndNeverWritten",
                      [](const auto& folder) {
                          std::filesystem::create_directories(kFile(folder) / "inside");
                          ReloadFromDisk(folder);
                      },
                      [](const LogCapture& log, const auto& folder) {
                          EXPECT_FALSE(LocalData::HasKey("a"));
                          LocalData::Set("a", 1.0f);
                          LocalData::Set("b", true);
                          EXPECT_EQ(LocalData::Get<float>("a"), 1.0f);  // still held for this run
                          EXPECT_EQ(log.Count(LogLevel::Error, "[StorageManager.Load(localdata.sav)] " + kFile(folder).string()), 1);
                          EXPECT_EQ(log.Count(LogLevel::Error, "localdata.sav"), 1);
                          EXPECT_TRUE(std::filesystem::is_directory(kFile(folder) / "inside"));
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
