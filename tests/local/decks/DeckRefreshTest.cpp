// Decks changed on the host after the device stored them, served by the project's own server:
// which stored decks are downloaded again, how one is replaced, and what stays when the new
// download is broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/persistence/LocalStorage.h"
#include "app/persistence/PersistentPath.h"
#include "local/decks/DeckListFixture.h"
#include "local/decks/ServerDeckHost.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"

namespace DeckTesting {
namespace {

using Kelto::LocalStorage;
using Platform::LogLevel;

const Deck kCidades = MakeDeck(1, "Cidades do Brasil", 26);
const Deck kFamosos = MakeDeck(2, "Famosos", 3);

// A hint rewritten, as a corrected deck has.
Deck Retouched(Deck deck) {
    deck.cards.front().hints.front() = "Dica corrigida";
    return deck;
}

// Deck 1 as the host holds it later: a card more, a hint corrected.
Deck NewCidades() {
    Deck deck = Retouched(kCidades);
    deck.cards.push_back({128, 1, 2, {"RESPOSTA NOVA"}, {"Dica nova"}});
    return deck;
}

// The device has stored both decks from the server; then the host's files change.
class DeckRefreshTest : public DeckListTest {
public:
    ServerDeckHost server{host};

    DeckRefreshTest() {
        PublishAll({kCidades, kFamosos});
        UseHost(server.BaseUrl());
        OpenAndFinish();
    }

    // A run against the host's files as they are now.
    void RunAgain() {
        server.Restart();
        UseHost(server.BaseUrl());
        Open();
        FinishRun();
    }
    static std::vector<std::uint8_t> StoredBytes(const std::string& name) {
        return Kelto::PersistentPath::ReadFile(LocalStorage::GetPersistentPath(name)).value_or(std::vector<std::uint8_t>{});
    }
    static DeckInfo StoredEntry(int id) {
        for (const DeckInfo& entry : LocalStorage::Load<std::vector<DeckInfo>>("decksinfo").value_or(std::vector<DeckInfo>{})) {
            if (entry.id == id) return entry;
        }
        return {};
    }
    std::vector<Deck> Chosen(int id) {
        std::vector<Deck> chosen;
        const auto subscription = screen->deckChosen.Subscribe([&](const Deck& deck) { chosen.push_back(deck); });
        Tap(CardOf(id)->btJogar->view());
        screen->deckChosen.Unsubscribe(subscription);
        return chosen;
    }
    void ExpectPlayable(int id, const Deck& deck) {
        ASSERT_NE(CardOf(id), nullptr);
        EXPECT_EQ(CardOf(id)->deckStatus, ItemDeck::DeckStatusType::Jogar);
        EXPECT_EQ(CardOf(id)->textAmountCards->text, std::to_string(deck.cards.size()) + " cartas");
        EXPECT_EQ(Chosen(id), std::vector<Deck>{deck});
    }
};

TEST_F(DeckRefreshTest, ADeckListedWithAnotherCardCountIsDownloadedAgainAndReplacesTheStoredOne) {
    host.WriteDeck(NewCidades());
    host.WriteDeck(Retouched(kFamosos));
    host.WriteCatalogue({EntryOf(NewCidades()), EntryOf(kFamosos)});
    RunAgain();
    ExpectPlayable(1, NewCidades());
    // The card count is the catalogue's one sign of a change: a deck listed as before stays.
    ExpectPlayable(2, kFamosos);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    Close();
    EXPECT_EQ(LocalStorage::Load<Deck>("decks/1"), NewCidades());
    EXPECT_EQ(StoredEntry(1).cardCount, 27);
    EXPECT_EQ(LocalStorage::Load<Deck>("decks/2"), kFamosos);

    // Offline the new deck is the stored one.
    NoHost none;
    UseHost(none.BaseUrl());
    Open();
    FinishRun();
    ExpectPlayable(1, NewCidades());
}

struct BrokenDownload {
    const char* name;
    std::function<void(DeckFolder&)> serve;  // what the host holds as deck 1 instead of the new deck
};
void PrintTo(const BrokenDownload& broken, std::ostream* out) { *out << broken.name; }

class BrokenRefreshTest : public DeckRefreshTest, public testing::WithParamInterface<BrokenDownload> {};

TEST_P(BrokenRefreshTest, KeepsTheStoredDeckPlayableUntilAWholeOneArrives) {
    const std::vector<std::uint8_t> before = StoredBytes("decks/1");
    host.WriteCatalogue({EntryOf(NewCidades()), EntryOf(kFamosos)});
    GetParam().serve(host);
    RunAgain();
    EXPECT_EQ(LoadedIds(), (std::vector<int>{1, 2}));
    ExpectPlayable(1, kCidades);
    Close();
    EXPECT_EQ(StoredBytes("decks/1"), before);
    EXPECT_EQ(StoredEntry(1).cardCount, 26);
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/1"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "the stored copy of 26 cards stays in play"), 1);
    std::vector<std::string> stored;
    for (const auto& file : std::filesystem::directory_iterator(Stored("decks"))) stored.push_back(file.path().filename());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string>{"1", "2"}));  // no temporary file left behind

    NoHost none;
    UseHost(none.BaseUrl());
    Open();
    FinishRun();
    ExpectPlayable(1, kCidades);

    host.WriteDeck(NewCidades());
    RunAgain();
    ExpectPlayable(1, NewCidades());
    Close();
    EXPECT_EQ(StoredEntry(1).cardCount, 27);
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, BrokenRefreshTest,
    testing::Values(BrokenDownload{"Gone", [](DeckFolder& files) { files.RemoveFile("decks/1"); }},
                    BrokenDownload{"CutShort",
                                   [](DeckFolder& files) {
                                       auto bytes = Platform::Nrbf::Encode(NewCidades());
                                       bytes.resize(bytes.size() - 7);
                                       files.WriteFile("decks/1", bytes);
                                   }},
                    BrokenDownload{"ACatalogueInstead",
                                   [](DeckFolder& files) {
                                       files.WriteFile("decks/1", Platform::Nrbf::Encode(std::vector<DeckInfo>{EntryOf(kCidades)}));
                                   }},
                    BrokenDownload{"AnotherDecksNumber",
                                   [](DeckFolder& files) { files.WriteFile("decks/1", Platform::Nrbf::Encode(MakeDeck(9, "Outro", 27))); }},
                    BrokenDownload{"NotTheListedCardCount",
                                   [](DeckFolder& files) { files.WriteDeck(Retouched(kCidades)); }}));

} // namespace
} // namespace DeckTesting
