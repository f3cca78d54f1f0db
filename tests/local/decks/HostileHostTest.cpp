// The deck list against a deck host that asks too much of it, and against a data folder that no
// longer reads: each case is the one a hostile host or a damaged device showed, and each test
// checks the bound that now holds (what is listed, stored, logged), never a time.

#include <gtest/gtest.h>

#include "app/persistence/LocalStorage.h"
#include "local/decks/DeckFiles.h"
#include "local/decks/DeckListFixture.h"
#include "local/records/DeckCatalogue.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"

namespace DeckTesting {
namespace {

using Kelto::LocalStorage;
using Platform::LogLevel;
using Tavo::Ludara::DeckCatalogue;
using Tavo::Ludara::DeckFiles;

const Deck kAnos = MakeDeck(1, "Anos 80", 3);
const Deck kCidades = MakeDeck(2, "Cidades do Brasil", 4);

// Sorted because a directory iterator gives its entries in no fixed order.
std::vector<std::string> StoredNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) names.push_back(file.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class HostileHostTest : public DeckListTest {
public:
    // The store limit is a static shared by all tests, so it is put back here, even after a failed
    // assertion has ended the test early.
    ~HostileHostTest() override { DeckFiles::maxStoreBytes = kStoreBytes; }

    // Entries 1..count, none with a deck on the host.
    static std::vector<DeckInfo> ManyEntries(int count) {
        std::vector<DeckInfo> entries;
        for (int id = 1; id <= count; ++id) entries.push_back({id, "Baralho " + std::to_string(id), 1, false});
        return entries;
    }

    // Read during static initialization, before a test can lower the limit.
    static inline const std::uintmax_t kStoreBytes = DeckFiles::maxStoreBytes;
};

// Of 600 entries the first 500 are kept. Entries 2 and 3 then fall to their card counts (10001 and
// -5) and the fourth to its repeated number 1, which leaves 497, the kMaxEntries - 3 expected
// below. The overlong name only gets cut, so deck 1 stays listed.
TEST_F(HostileHostTest, ACatalogueListsAtMostItsBoundsAndSaysWhyOncePerEntry) {
    std::vector<DeckInfo> entries = ManyEntries(600);
    entries[0] = EntryOf(kAnos);
    entries[0].name = std::string(10'000, 'n');
    entries[1].cardCount = 10'001;
    entries[2].cardCount = -5;
    entries[3].id = 1;  // a second deck 1
    host.WriteDeck(kAnos);
    host.WriteCatalogue(entries);
    OpenAndFinish();
    EXPECT_EQ(screen->deckInfos.size(), DeckCatalogue::kMaxEntries - 3);
    EXPECT_EQ(Cards().size(), DeckCatalogue::kMaxEntries - 3);
    EXPECT_EQ(CardOf(1)->textDeckName->text, std::string(DeckCatalogue::kMaxNameChars, 'n'));
    EXPECT_EQ(log.Count(LogLevel::Error, "only the first 500"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "outside 0 to 10000"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "the same number"), 1);
    // Number 501 is the first entry past the cut, so no download may be tried for it.
    EXPECT_EQ(host.RequestsFor("decks/501"), 0);
    Close();

    // What was stored reads back within the same bounds, also offline.
    const auto stored = LocalStorage::Load<std::vector<DeckInfo>>("decksinfo");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), DeckCatalogue::kMaxEntries - 3);
    NoHost none;
    UseHost(none.BaseUrl());
    OpenAndFinish();
    EXPECT_EQ(Cards().size(), DeckCatalogue::kMaxEntries - 3);
    // The other 496 entries are still listed offline, but only deck 1 ever had a file to store.
    EXPECT_EQ(LoadedIds(), std::vector<int>{1});
}

// Writing the catalogue straight into the data folder skips the checks made on a download, so the
// bounds have to hold on reading too. All 700 entries are otherwise valid, so exactly 500 remain,
// and index 5 is deck 6.
TEST_F(HostileHostTest, AStoredCatalogueBeyondTheBoundsIsReadWithinThem) {
    std::vector<DeckInfo> entries = ManyEntries(700);
    entries[5].name = std::string(100'000, 'x');
    LocalStorage::SaveBytes("decksinfo", Platform::Nrbf::Encode(entries));
    NoHost none;
    UseHost(none.BaseUrl());
    OpenAndFinish();
    EXPECT_EQ(screen->deckInfos.size(), DeckCatalogue::kMaxEntries);
    EXPECT_EQ(CardOf(6)->textDeckName->text.size(), DeckCatalogue::kMaxNameChars);
    EXPECT_EQ(log.Count(LogLevel::Error, "only the first 500"), 1);
}

TEST_F(HostileHostTest, ACatalogueAnswerOverItsSizeIsAFailedFetch) {
    PublishAll({kAnos});
    OpenAndFinish();
    // The name alone fills the whole allowance, so the JSON around it takes the answer over the
    // limit. The first run has already stored a good catalogue to fall back on.
    host.WriteCatalogue({DeckInfo{1, std::string(DeckCatalogue::kMaxBodyBytes, 'n'), 3, false}});
    Open();
    FinishRun();
    EXPECT_EQ(log.Count(LogLevel::Error, "larger than 1048576 bytes"), 1);
    ASSERT_EQ(Cards().size(), 1u);  // the stored catalogue instead
    EXPECT_EQ(Cards()[0]->textDeckName->text, "Anos 80");
}

TEST_F(HostileHostTest, ADeckFileOverItsSizeIsRefusedBeforeItIsWritten) {
    host.WriteDeck(kCidades);
    // One byte over the limit. Deck 2 shows that refusing one file does not stop the rest of the
    // run.
    host.WriteFile("decks/1", std::vector<std::uint8_t>(DeckFiles::kMaxDeckBytes + 1, 7));
    host.WriteCatalogue({EntryOf(kAnos), EntryOf(kCidades)});
    OpenAndFinish();
    EXPECT_EQ(LoadedIds(), std::vector<int>{2});
    EXPECT_EQ(log.Count(LogLevel::Error, "larger than 4194304 bytes"), 1);
    Close();
    EXPECT_EQ(StoredNames(Stored("decks")), std::vector<std::string>{"2"});
}

TEST_F(HostileHostTest, NewDecksPastTheStoreLimitAreRefusedWithALogLine) {
    const Deck big = MakeDeck(3, "Grande", 400);
    // Room for exactly the big deck and the smallest one. Whichever order the three arrive in, two
    // fit and one is refused: if kCidades comes before the big deck, the big one no longer fits,
    // and if it comes after, kCidades itself does not, while kAnos fits beside either.
    DeckFiles::maxStoreBytes = Platform::Nrbf::Encode(big).size() + Platform::Nrbf::Encode(kAnos).size();
    PublishAll({big, kAnos, kCidades});
    OpenAndFinish();
    Close();
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(Stored("decks"))) total += file.file_size();
    EXPECT_LE(total, DeckFiles::maxStoreBytes);
    EXPECT_EQ(StoredNames(Stored("decks")).size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error, "the deck folder may hold"), 1);
}

// Both hosts share the loopback address and differ only in port, which is enough to make the
// redirect of deck 1 a foreign one. The zero count on the other host shows that it was refused
// before any request went out, while deck 2 is followed to its new path.
TEST_F(HostileHostTest, RedirectsAreFollowedOnlyOnTheSameHost) {
    DeckHost other;
    other.WriteDeck(kAnos);
    host.WriteDeck(kCidades);
    host.WriteFile("decks/moved", Platform::Nrbf::Encode(kCidades));
    host.Redirect("decks/1", other.BaseUrl() + "decks/1");
    host.Redirect("decks/2", host.BaseUrl() + "decks/moved");
    host.WriteCatalogue({EntryOf(kAnos), EntryOf(kCidades)});
    OpenAndFinish();
    EXPECT_EQ(LoadedIds(), std::vector<int>{2});
    EXPECT_EQ(other.RequestsFor("decks/1"), 0);
    EXPECT_EQ(host.RequestsFor("decks/moved"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "another scheme, host or port"), 1);
    Close();
    EXPECT_FALSE(std::filesystem::exists(Stored("decks/1")));
}

TEST_F(HostileHostTest, OfflineWithAnUnreadableCatalogueTheWholeStoredDecksAreListed) {
    PublishAll({kAnos, kCidades});
    OpenAndFinish();
    Close();
    // With neither the host nor the stored catalogue to go by, the list has to come from the deck
    // files themselves. The name and the "4 cartas" checked below can therefore only be those of
    // the stored deck, and the unreadable deck 7 is logged and left out.
    LocalStorage::SaveBytes("decksinfo", std::vector<std::uint8_t>{0, 1, 2, 3});
    LocalStorage::SaveBytes("decks/7", std::vector<std::uint8_t>{9, 9, 9});  // does not read
    NoHost none;
    UseHost(none.BaseUrl());
    OpenAndFinish();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(screen->decks, (std::vector<Deck>{kAnos, kCidades}));
    EXPECT_EQ(CardOf(2)->textDeckName->text, "Cidades do Brasil");
    EXPECT_EQ(CardOf(2)->textAmountCards->text, "4 cartas");
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/7"), 1);
}

TEST_F(HostileHostTest, AFolderWhereADeckFileBelongsIsReportedOnceWithItsPath) {
    PublishAll({kAnos, kCidades});
    // The folder takes the very path where deck 1 would be stored, and its subfolder keeps it from
    // being empty.
    std::filesystem::create_directories(Stored("decks/1/inside"));
    OpenAndFinish();
    EXPECT_EQ(LoadedIds(), std::vector<int>{2});
    EXPECT_EQ(log.Count(LogLevel::Error, "[LocalStorage.Load(decks/1)] " + Stored("decks/1").string()), 1);
    // The broader search also matches the line counted above, so a total of one means that nothing
    // else was logged about this deck. The host is not asked for it either, and the folder is left
    // as it was.
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/1"), 1);
    EXPECT_EQ(host.RequestsFor("decks/1"), 0);
    Close();
    EXPECT_TRUE(std::filesystem::is_directory(Stored("decks/1/inside")));
}

} // namespace
} // namespace DeckTesting
