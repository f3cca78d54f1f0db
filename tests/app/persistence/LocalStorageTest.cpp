#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/persistence/LocalStorage.h"
#include "app/persistence/LogCapture.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Kelto::LocalStorage;
using Platform::LogLevel;
using PersistenceTest::LogCapture;
using Tavo::Ludara::Deck;

struct LocalStorageCase {
    const char* name;
    std::function<void(const std::filesystem::path& folder, const LogCapture& log)> run;
};

void PrintTo(const LocalStorageCase& test, std::ostream* out) { *out << test.name; }

class LocalStorageCases : public testing::TestWithParam<LocalStorageCase> {
protected:
    StorageTest::TempDataFolder folder;
};

TEST_P(LocalStorageCases, Hold) {
    LogCapture log;
    GetParam().run(folder.Path(), log);
}

const Deck kDeck{12, "Anos 80", {{1, 12, 2, {"SAO PAULO"}, {"Dica 1", "Dica 2"}}}};

INSTANTIATE_TEST_SUITE_P(
    Kelto, LocalStorageCases,
    testing::Values(
        LocalStorageCase{"ExistsForFoldersAndFiles",
                         [](const auto&, const auto&) {
                             EXPECT_FALSE(LocalStorage::Exists("decks/"));
                             LocalStorage::CreateDirectory("decks/");
                             LocalStorage::CreateDirectory("decks/"); // again: no error
                             EXPECT_TRUE(LocalStorage::Exists("decks/"));
                             LocalStorage::Save("decks/12", kDeck);
                             EXPECT_TRUE(LocalStorage::Exists("decks/12"));
                         }},
        LocalStorageCase{"DecksRoundTripByNameAndFullPath",
                         [](const auto& folder, const auto&) {
                             LocalStorage::CreateDirectory("decks/");
                             LocalStorage::Save("decks/12", kDeck);
                             EXPECT_EQ(LocalStorage::Load<Deck>("decks/12"), kDeck);
                             EXPECT_EQ(LocalStorage::Load<Deck>((folder / "decks" / "12").string(), true), kDeck);
                         }},
        LocalStorageCase{"AMissingFileIsNoneSilently",
                         [](const auto&, const auto& log) {
                             EXPECT_EQ(LocalStorage::Load<Deck>("decks/99"), std::nullopt);
                             EXPECT_EQ(log.Size(), 0u);
                         }},
        LocalStorageCase{"AFileOfAnotherKindIsNoneWithTheReason",
                         [](const auto&, const auto& log) {
                             LocalStorage::Save("decksinfo", std::vector<Tavo::Ludara::DeckInfo>{{12, "Anos 80", 1, false}});
                             EXPECT_EQ(LocalStorage::Load<Deck>("decksinfo"), std::nullopt);
                             EXPECT_EQ(log.Count(LogLevel::Error, "expected a Local.Deck"), 1);
                         }},
        LocalStorageCase{"AFolderInPlaceOfAFileIsNoneWithTheReason",
                         [](const auto&, const auto& log) {
                             LocalStorage::CreateDirectory("decks/12");
                             EXPECT_EQ(LocalStorage::Load<Deck>("decks/12"), std::nullopt);
                             EXPECT_EQ(log.Count(LogLevel::Error, "[LocalStorage.Load(decks/12)] "), 1);
                         }},
        LocalStorageCase{"FolderOperations",
                         [](const auto& folder, const auto&) {
                             LocalStorage::CreateDirectory("old/inner");
                             LocalStorage::SaveBytes(LocalStorage::Combine("old/inner", "file"), std::vector<std::uint8_t>{7});
                             LocalStorage::Move("old", "new");
                             EXPECT_EQ(LocalStorage::ReadAllBytes("new/inner/file"), std::vector<std::uint8_t>{7});
                             EXPECT_THROW(LocalStorage::Move("old", "other"), Kelto::StorageError);
                             LocalStorage::DeleteFile("new/inner/file");
                             EXPECT_FALSE(LocalStorage::Exists("new/inner/file"));
                             LocalStorage::DeleteDirectory("new");
                             LocalStorage::DeleteDirectory("new"); // again: nothing to do
                             EXPECT_FALSE(std::filesystem::exists(folder / "new"));
                         }}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
