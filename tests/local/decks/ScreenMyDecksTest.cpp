// The deck list against a real file host on loopback and a real data folder: what is fetched,
// stored and listed online and offline, in which order, what is refused, the arrows, the refresh
// on focus, the overlay, and the deck handed on by a tap.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "app/persistence/LocalStorage.h"
#include "engine/tween/Tweens.h"
#include "local/decks/DeckListFixture.h"
#include "local/decks/DeckProgress.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "support/RealTimeFrames.h"

namespace DeckTesting {
namespace {

using Kelto::LocalStorage;
using Platform::LogLevel;

// Three decks with different card counts, 3, 4 and 2, so an amount shown on a card tells which
// deck it came from.
const Deck kAnos = MakeDeck(1, "Anos 80", 3);
const Deck kCidades = MakeDeck(2, "Cidades do Brasil", 4);
const Deck kFamosos = MakeDeck(3, "Famosos", 2);

class ScreenMyDecksTest : public DeckListTest {
public:
    // The loop passes on an empty list, so a caller has to check ListedIds() as well.
    void ExpectAllPlayable() const {
        for (const ItemDeck* card : Cards()) {
            EXPECT_EQ(card->deckStatus, ItemDeck::DeckStatusType::Jogar) << card->currentDeckId;
            EXPECT_EQ(card->btJogarText->text, ItemDeck::kCaptionJogar);
        }
    }
};

// With neither a catalogue from the host nor one in the data folder, the run has to end normally,
// with a text in place of cards.
TEST_F(ScreenMyDecksTest, FirstStartWithoutNetworkAndNothingStoredListsNothing) {
    NoHost none;
    UseHost(none.BaseUrl());
    OpenAndFinish();
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(screen->deckInfos.empty());
    EXPECT_EQ(screen->textStatus->text, ScreenMyDecks::kTextNoDecks);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(runtime.FindAllWithTag("CanvasWaiting").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/info"), 1);
    // The folder for decks is made even in a failed run, but no catalogue file is left behind that
    // a later start could take for a real, empty list.
    EXPECT_TRUE(std::filesystem::is_directory(Stored("decks")));
    EXPECT_FALSE(std::filesystem::exists(Stored("decksinfo")));
}

// Three runs over one data folder: a first fetch, a second run with the host still there, and a
// third with no host, which has to give the same list from storage.
TEST_F(ScreenMyDecksTest, OnlineTheDecksAreStoredAndListedAndOfflineTheStoredOnesAreListed) {
    PublishAll({kAnos, kCidades, kFamosos});
    OpenAndFinish();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(screen->decks, (std::vector<Deck>{kAnos, kCidades, kFamosos}));
    ExpectAllPlayable();
    EXPECT_EQ(Cards()[1]->textDeckName->text, "Cidades do Brasil");
    EXPECT_EQ(Cards()[1]->textAmountCards->text, "4 cartas");
    EXPECT_EQ(LocalStorage::Load<Deck>("decks/2"), kCidades);
    const auto catalogue = LocalStorage::Load<std::vector<DeckInfo>>("decksinfo");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->size(), 3u);
    EXPECT_EQ((*catalogue)[2].name, "Famosos");
    EXPECT_TRUE(screen->textStatus->text.empty());

    // Back online, nothing already stored is fetched again.
    Open();
    FinishRun();
    // The counts run over both online runs: the catalogue is asked for in each, hence 2, while
    // deck 2 came from storage the second time and stays at 1.
    EXPECT_EQ(host.RequestsFor("decks/info"), 2);
    EXPECT_EQ(host.RequestsFor("decks/2"), 1);

    NoHost none;
    UseHost(none.BaseUrl());
    Open();
    FinishRun();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(screen->decks, (std::vector<Deck>{kAnos, kCidades, kFamosos}));
    ExpectAllPlayable();
}

// Deletion needs a catalogue that was really fetched. The first half shows deck 1 going, the
// second that a failed fetch removes nothing.
TEST_F(ScreenMyDecksTest, AStoredDeckThatAFreshCatalogueNoLongerListsIsNotListedAndDeleted) {
    PublishAll({kAnos, kCidades});
    OpenAndFinish();
    // Only the catalogue is rewritten here, so leaving the list is enough for deck 1 to go.
    host.WriteCatalogue({EntryOf(kCidades)});
    Open();
    FinishRun();
    EXPECT_EQ(ListedIds(), std::vector<int>{2});
    EXPECT_EQ(LoadedIds(), std::vector<int>{2});
    // The files are looked at after Close(), so the test does not fix the moment within the run at
    // which the deletion happens.
    Close();
    EXPECT_FALSE(std::filesystem::exists(Stored("decks/1")));
    EXPECT_TRUE(std::filesystem::exists(Stored("decks/2")));

    // Without network nothing is deleted: the stored catalogue is what the device holds.
    NoHost none;
    UseHost(none.BaseUrl());
    OpenAndFinish();
    Close();
    EXPECT_TRUE(std::filesystem::exists(Stored("decks/2")));
}

TEST_F(ScreenMyDecksTest, ACatalogueThatDoesNotReadCountsAsAFailedFetch) {
    PublishAll({kAnos, kCidades});
    OpenAndFinish();
    // Some of these bodies are valid JSON of the wrong shape, so a successful parse alone must not
    // make a catalogue.
    for (const char* body : {"not json", "[1, 2]", R"({"decks": "many"})", ""}) {
        SCOPED_TRACE(body);
        host.WriteFile("decks/info", std::string(body));
        Open();
        FinishRun();
        EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2}));
        // The stored catalogue has to survive every bad body, as the next pass of the loop falls
        // back on it.
        EXPECT_EQ(LocalStorage::Load<std::vector<DeckInfo>>("decksinfo")->size(), 2u);
    }
}

// Deck 1 is in the catalogue but has no file on the host, so its fetch fails while the other two
// succeed.
TEST_F(ScreenMyDecksTest, DecksThatFailedToLoadAreListedAfterTheLoadedOnes) {
    host.WriteDeck(kCidades);
    host.WriteDeck(kFamosos);
    host.WriteCatalogue({EntryOf(kAnos), EntryOf(kCidades), EntryOf(kFamosos)});
    OpenAndFinish();
    // Catalogue order is 1, 2, 3. The loaded decks keep their order between themselves and the
    // failed one moves behind them, which gives 2, 3, 1.
    EXPECT_EQ(ListedIds(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(LoadedIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/1"), 1);
    const ItemDeck& missing = *Cards()[2];
    EXPECT_EQ(missing.deckStatus, ItemDeck::DeckStatusType::Logar);
    EXPECT_EQ(missing.btJogarText->text, ItemDeck::kCaptionLogar);
    EXPECT_TRUE(missing.btJogar->interactable);
}

TEST_F(ScreenMyDecksTest, AMissingDeckHasNoActionWhileSomeoneIsLoggedIn) {
    // A player number is set, so offering a login makes no sense. The same missing deck that gets
    // the login caption in the test before must now get a dead button.
    Tavo::Ludara::Globals::playerIdRavaVizar = 77;
    host.WriteCatalogue({EntryOf(kAnos)});
    OpenAndFinish();
    const ItemDeck& missing = *Cards().at(0);
    EXPECT_NE(missing.deckStatus, ItemDeck::DeckStatusType::Logar);
    EXPECT_NE(missing.deckStatus, ItemDeck::DeckStatusType::Jogar);
    EXPECT_EQ(missing.btJogarText->text, ItemDeck::kCaptionUnavailable);
    EXPECT_FALSE(missing.btJogar->interactable);
}

struct BadDeck {
    const char* name;
    // A function and not the bytes themselves, so the body is built when the test asks for it and
    // not while the parameter table is set up.
    std::function<std::vector<std::uint8_t>()> body;
};
// GoogleTest finds this by argument lookup and prints the name for a failing case instead of a
// dump of the struct's bytes.
void PrintTo(const BadDeck& bad, std::ostream* out) { *out << bad.name; }

class BadDeckTest : public ScreenMyDecksTest, public testing::WithParamInterface<BadDeck> {};

TEST_P(BadDeckTest, IsRefusedNotStoredAndListedAsNotLoaded) {
    // A good deck goes through the same run, which shows that refusing deck 1 does not disturb its
    // neighbours.
    host.WriteDeck(kCidades);
    host.WriteFile("decks/1", GetParam().body());
    host.WriteCatalogue({EntryOf(kAnos), EntryOf(kCidades)});
    OpenAndFinish();
    EXPECT_EQ(ListedIds(), (std::vector<int>{2, 1}));
    EXPECT_EQ(LoadedIds(), std::vector<int>{2});
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/1"), 1);
    std::vector<std::string> stored;
    for (const auto& file : std::filesystem::directory_iterator(Stored("decks"))) stored.push_back(file.path().filename());
    EXPECT_EQ(stored, std::vector<std::string>{"2"});  // nothing of deck 1, not even a temporary file
    EXPECT_EQ(Cards()[1]->deckStatus, ItemDeck::DeckStatusType::Logar);
}

// Each entry fails for another reason: bytes that are no stream, a proper stream that ends early,
// a well-formed stream holding a list of DeckInfo, and a readable deck numbered 9 served under
// number 1.
INSTANTIATE_TEST_SUITE_P(
    DeckFiles, BadDeckTest,
    testing::Values(BadDeck{"NotAStream", [] { return std::vector<std::uint8_t>{'o', 'l', 'a', 0, 1, 2}; }},
                    BadDeck{"CutShort",
                            [] {
                                // Half of a valid encoding begins correctly, so the error shows up
                                // only part of the way through reading.
                                auto bytes = Platform::Nrbf::Encode(kAnos);
                                bytes.resize(bytes.size() / 2);
                                return bytes;
                            }},
                    BadDeck{"ACatalogueInstead", [] { return Platform::Nrbf::Encode(std::vector<DeckInfo>{EntryOf(kAnos)}); }},
                    BadDeck{"AnotherDecksNumber", [] { return Platform::Nrbf::Encode(MakeDeck(9, "Outro", 1)); }}));

TEST_F(ScreenMyDecksTest, AStoredDeckThatNoLongerReadsIsFetchedAgain) {
    PublishAll({kAnos});
    OpenAndFinish();
    // The file still exists under the right name, so its presence alone must not count as having
    // the deck.
    LocalStorage::SaveBytes("decks/1", std::vector<std::uint8_t>{1, 2, 3});
    Open();
    FinishRun();
    EXPECT_EQ(LoadedIds(), std::vector<int>{1});
    // One request from the first run and one to replace the unreadable copy.
    EXPECT_EQ(host.RequestsFor("decks/1"), 2);
    EXPECT_EQ(LocalStorage::Load<Deck>("decks/1"), kAnos);

    // Unreadable again and gone from the host: not offered as stored.
    LocalStorage::SaveBytes("decks/1", std::vector<std::uint8_t>{1, 2, 3});
    host.RemoveFile("decks/1");
    Open();
    FinishRun();
    EXPECT_TRUE(LoadedIds().empty());
    EXPECT_EQ(Cards().at(0)->deckStatus, ItemDeck::DeckStatusType::Logar);
    // The unreadable file is gone after the failed fetch, so a later run cannot mistake it for a
    // stored deck.
    EXPECT_FALSE(std::filesystem::exists(Stored("decks/1")));
}

// The number becomes the file name, so a minus sign must give a plain file directly under decks.
TEST_F(ScreenMyDecksTest, ANegativeDeckNumberStaysInsideTheDecksFolder) {
    const Deck odd = MakeDeck(-4, "Negativo", 1);
    PublishAll({odd});
    OpenAndFinish();
    EXPECT_EQ(LoadedIds(), std::vector<int>{-4});
    EXPECT_TRUE(std::filesystem::is_regular_file(Stored("decks/-4")));
}

TEST_F(ScreenMyDecksTest, TheOverlayCoversTheRunAndGoesWithIt) {
    PublishAll({kAnos, kCidades});
    Open();
    // Checked right after Open(): the overlay is up while the list is still empty, and the cards
    // come during the run.
    EXPECT_TRUE(OverlayShown());
    ASSERT_EQ(runtime.FindAllWithTag("CanvasWaiting").size(), 1u);
    EXPECT_TRUE(Cards().empty());
    FinishRun();
    EXPECT_TRUE(runtime.FindAllWithTag("CanvasWaiting").empty());
    EXPECT_EQ(Cards().size(), 2u);
}

TEST_F(ScreenMyDecksTest, ARunStartedDuringAnotherReplacesIt) {
    PublishAll({kAnos, kCidades, kFamosos});
    Open();
    // Two restarts, one straight after opening and one a frame later, catch the earlier run at
    // different points.
    screen->Init();
    Frame();
    screen->Init();
    FinishRun();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2, 3}));
    // Each number appears once. A replaced run that went on working could add its decks a second
    // time.
    EXPECT_EQ(LoadedIds(), (std::vector<int>{1, 2, 3}));
    // A few more frames give anything left of the replaced runs the chance to bring the overlay
    // back.
    Frame(3);
    EXPECT_FALSE(OverlayShown());
}

// A run stopped from inside another routine goes only once that pass of routines is over, after
// the new run has shown its overlay; the old run must leave that overlay alone.
TEST_F(ScreenMyDecksTest, ARunRestartedFromARoutineKeepsTheNewRunsOverlay) {
    PublishAll({kAnos});
    Open();
    auto& other = MakeView("Restarter").AddComponent<EngineTesting::Owner>();
    // The screen is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in the lambda object, which is gone after this statement while
    // the routine still waits.
    other.StartRoutine([](ScreenMyDecks* decks) -> Engine::Routine {
        // Waiting a frame puts the Init() call into a later pass of routines and not into
        // StartRoutine() itself.
        co_await Engine::NextFrame{};
        decks->Init();
    }(screen));
    Frame();
    EXPECT_TRUE(OverlayShown());
    FinishRun();
    EXPECT_EQ(ListedIds(), std::vector<int>{1});
}

TEST_F(ScreenMyDecksTest, HidingTheScreenMidRunTakesTheOverlayAway) {
    PublishAll({kAnos});
    Open();
    ASSERT_TRUE(OverlayShown());
    screen->view().SetActive(false);
    // No frame passes between hiding and this check, so the overlay has to go within SetActive()
    // and cannot wait for the run to be resumed.
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ScreenMyDecksTest, RegainingFocusRunsTheCatalogueAgain) {
    PublishAll({kAnos});
    OpenAndFinish();
    PublishAll({kAnos, kCidades});
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // SDL copies the event into its queue, so the same struct can be changed and pushed again for
    // the second event.
    SDL_PushEvent(&event);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_TRUE(OverlayShown());
    FinishRun();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2}));
    // One request from opening and one from regaining focus; losing it starts no run of its own.
    EXPECT_EQ(host.RequestsFor("decks/info"), 2);
}

TEST_F(ScreenMyDecksTest, TappingJogarHandsThatDeckOn) {
    PublishAll({kAnos, kCidades, kFamosos});
    OpenAndFinish();
    std::vector<Deck> chosen;
    screen->deckChosen.Subscribe([&](const Deck& deck) { chosen.push_back(deck); });
    Tap(Cards()[1]->btJogar->view());
    EXPECT_EQ(chosen, std::vector<Deck>{kCidades});
}

TEST_F(ScreenMyDecksTest, TappingFazerLoginOpensTheLoginPanelWhereThereIsOne) {
    // The catalogue names a deck without a file, which gives a card in the login state.
    host.WriteCatalogue({EntryOf(kAnos)});
    OpenAndFinish();
    std::vector<Deck> chosen;
    screen->deckChosen.Subscribe([&](const Deck& deck) { chosen.push_back(deck); });
    Tap(Cards()[0]->btJogar->view());
    // No panel maker is set yet, so the tap ends in a warning and nothing opens.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no login panel in this client"), 1);

    int made = 0;
    std::function<void()> loggedIn;
    // Stands in for the client's own panel: it counts how often it is called and keeps the
    // callback, so the test can report a login whenever it likes.
    ScreenMyDecks::makeLoginPanel = [&](Engine::View& parent, std::function<void()> finished) {
        ++made;
        loggedIn = std::move(finished);
        return &parent.CreateChild("panel");
    };
    Tap(Cards()[0]->btJogar->view());
    Engine::View* panel = screen->loginPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    // Closing only hides the panel. The view stays, which is why the next tap shows it again
    // without another call to the maker.
    screen->OnClickAlphaLogin();
    EXPECT_FALSE(panel->activeSelf());
    Tap(Cards()[0]->btJogar->view());
    EXPECT_EQ(made, 1) << "made once, shown again";
    EXPECT_TRUE(panel->activeSelf());

    loggedIn();
    EXPECT_FALSE(panel->activeSelf()) << "a login closes the panel";
    EXPECT_TRUE(OverlayShown()) << "and runs the list again";
    FinishRun();
    // Three taps on a card in the login state, and none of them handed a deck on.
    EXPECT_TRUE(chosen.empty());
    // The maker is static and its lambda refers to locals of this test, so it is cleared before
    // they go.
    ScreenMyDecks::makeLoginPanel = nullptr;
}

// Hosts that take a request and never answer, with the time-outs short enough for a test.
class StalledHostTest : public ScreenMyDecksTest {
public:
    StalledHostTest() {
        // A silent transfer is given up after 1 second, far below the 20 seconds a whole deck may
        // take, so in these tests the stall limit is the one that acts.
        ScreenMyDecks::transferLimits.stall = std::chrono::seconds(1);
        ScreenMyDecks::transferLimits.deckTotal = std::chrono::seconds(20);
    }
    // The limits are static and would carry over into later tests, so the defaults are put back.
    ~StalledHostTest() override { ScreenMyDecks::transferLimits = {}; }

    // Frames until `done` holds; false when the patience ran out first.
    bool FramesUntil(const std::function<bool()>& done) { return TestSupport::FramesUntil([this] { Frame(); }, done, kPatience); }
};

// The catalogue's stall, not its total time-out (30 s), ends the wait, and what is stored is offered.
TEST_F(StalledHostTest, AStalledCatalogueHoldsTheOverlayOnlyUntilItIsGivenUp) {
    // The first run, with a host that answers, fills the data folder the stalled run has to fall
    // back on.
    PublishAll({kAnos, kCidades});
    OpenAndFinish();
    host.Stall("decks/info");
    const auto start = std::chrono::steady_clock::now();
    Open();
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(FramesUntil([this] { return !OverlayShown(); }));
    // catalogueTotal keeps its default here, so a wait shorter than that was ended by the stall
    // limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, ScreenMyDecks::transferLimits.catalogueTotal);
    FinishRun();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2}));
    ExpectAllPlayable();
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/info"), 1);
    std::vector<Deck> chosen;
    screen->deckChosen.Subscribe([&](const Deck& deck) { chosen.push_back(deck); });
    Tap(Cards()[1]->btJogar->view());
    EXPECT_EQ(chosen, std::vector<Deck>{kCidades});
}

TEST_F(StalledHostTest, ADeckThatStallsHoldsUpNeitherTheListNorTheOtherDecks) {
    PublishAll({kAnos, kCidades, kFamosos});
    host.Stall("decks/2");
    Open();
    ASSERT_TRUE(FramesUntil([this] { return !OverlayShown(); }));
    // Both neighbours finish while deck 2 still hangs, which they could not if decks were fetched
    // strictly one after another.
    ASSERT_TRUE(FramesUntil([this] { return screen->FindLoadedDeck(1) != nullptr && screen->FindLoadedDeck(3) != nullptr; }));
    ASSERT_TRUE(screen->IsLoading()) << "deck 2 is still on its way";
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2, 3})) << "every card is there from the start, in catalogue order";
    const ItemDeck& waiting = *CardOf(2);
    EXPECT_TRUE(waiting.deckProgress->view().activeInHierarchy());
    // While a deck is on its way the progress takes the button's place: the button is hidden, not
    // merely disabled.
    EXPECT_FALSE(waiting.btJogar->view().activeInHierarchy());
    EXPECT_EQ(waiting.deckProgress->textProgress->text, Tavo::Ludara::DeckProgress::kTextWaiting);
    EXPECT_FALSE(CardOf(3)->deckProgress->view().activeInHierarchy());
    std::vector<Deck> chosen;
    screen->deckChosen.Subscribe([&](const Deck& deck) { chosen.push_back(deck); });
    Tap(CardOf(3)->btJogar->view());
    EXPECT_EQ(chosen, std::vector<Deck>{kFamosos}) << "a deck that is in can be played at once";

    FinishRun();
    // The order changes from 1, 2, 3 to 1, 3, 2 only at the end of the run, when deck 2 counts as
    // failed. The card is looked up again from here on.
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(LoadedIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/2"), 1);
    EXPECT_EQ(CardOf(2)->deckStatus, ItemDeck::DeckStatusType::Logar);
    EXPECT_FALSE(CardOf(2)->deckProgress->view().activeInHierarchy());
    EXPECT_FALSE(std::filesystem::exists(Stored("decks/2")));
}

// A refresh is a download like any other: its card shows the progress, and a host that stops
// sending leaves the stored deck in play, listed with its own card count.
TEST_F(StalledHostTest, ARefreshThatStallsShowsItsProgressAndKeepsTheStoredDeck) {
    PublishAll({kAnos, kCidades});
    OpenAndFinish();
    // Five cards instead of four make the host's deck 2 differ from the stored one. An unchanged
    // deck would not be fetched, and nothing would stall.
    PublishAll({kAnos, MakeDeck(2, "Cidades do Brasil", 5)});
    host.Stall("decks/2");
    Open();
    ASSERT_TRUE(FramesUntil([this] { return screen->FindLoadedDeck(1) != nullptr; }));
    Frame(3);
    ASSERT_TRUE(screen->IsLoading());
    EXPECT_TRUE(CardOf(2)->deckProgress->view().activeInHierarchy());
    EXPECT_FALSE(CardOf(2)->btJogar->view().activeInHierarchy());

    FinishRun();
    EXPECT_EQ(LoadedIds(), (std::vector<int>{1, 2}));
    // The old copy with four cards is back in play, so a refresh must not discard it before the
    // new deck has fully arrived.
    EXPECT_EQ(*screen->FindLoadedDeck(2), kCidades);
    EXPECT_EQ(CardOf(2)->deckStatus, ItemDeck::DeckStatusType::Jogar);
    EXPECT_EQ(CardOf(2)->textAmountCards->text, "4 cartas");
    EXPECT_EQ(log.Count(LogLevel::Error, "decks/2"), 1);
    EXPECT_EQ(LocalStorage::Load<Deck>("decks/2"), kCidades);
}

// Seven decks make the list wider than the visible area, leaving room for several steps each way.
// The constructor runs the list to its end, so tests begin with the cards in place.
class ArrowTest : public ScreenMyDecksTest {
public:
    Engine::View* left = nullptr;
    Engine::View* right = nullptr;

    ArrowTest() {
        std::vector<Deck> many;
        for (int id = 1; id <= 7; ++id) many.push_back(MakeDeck(id, "Baralho " + std::to_string(id), id));
        PublishAll(many);
        OpenAndFinish();
        left = screen->view().Find("OnClickArrowLeft");
        right = screen->view().Find("OnClickArrowRight");
    }
    // Moving right through the list shifts the content to the left, so this value falls.
    float ContentX() const { return screen->scrollviewContent->anchoredPosition.x; }
    float Position() const { return screen->scrollRect->horizontalNormalizedPosition(); }
    void TapAndSettle(Engine::View& arrow) {
        Tap(arrow);
        // The move takes about 18 frames, so 30 leave it finished before a position is read.
        Frame(30);
    }
    static constexpr float kOneCard = 420 + ScreenMyDecks::kCardSpacing;
};

TEST_F(ArrowTest, MoveOneCardAndNothingPastEitherEnd) {
    // Checked here because a fatal assertion cannot be used in a constructor, where the arrows are
    // looked up.
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    const float start = ContentX();
    TapAndSettle(*left);
    EXPECT_EQ(ContentX(), start);
    EXPECT_FALSE(Engine::Tweens::IsTweening(*screen->scrollRect.Get()));

    TapAndSettle(*right);
    EXPECT_NEAR(ContentX(), start - kOneCard, 0.5f);
    TapAndSettle(*right);
    EXPECT_NEAR(ContentX(), start - 2 * kOneCard, 0.5f);
    TapAndSettle(*left);
    EXPECT_NEAR(ContentX(), start - kOneCard, 0.5f);

    // The limit of ten taps keeps the loop finite if the end is never reached; seven cards need
    // fewer.
    for (int i = 0; i < 10 && Position() < 1; ++i) TapAndSettle(*right);
    ASSERT_GE(Position(), 1);
    const float end = ContentX();
    TapAndSettle(*right);
    EXPECT_EQ(ContentX(), end);
    EXPECT_FALSE(Engine::Tweens::IsTweening(*screen->scrollRect.Get()));
    TapAndSettle(*left);
    // From the far end, one step back is again a whole card, measured from where the list stopped.
    EXPECT_NEAR(ContentX(), end + kOneCard, 0.5f);
}

TEST_F(ArrowTest, TheMoveTakesThreeTenthsOfASecond) {
    const float start = ContentX();
    Tap(*right);
    Frame(9);  // about half way
    // The margin of 1 on both sides separates a move in progress from one that has not begun or
    // has already arrived.
    EXPECT_LT(ContentX(), start - 1);
    EXPECT_GT(ContentX(), start - kOneCard + 1);
    // With the 9 frames before, 21 have passed, just over the 18 or so that 0.3 seconds take.
    Frame(12);
    EXPECT_NEAR(ContentX(), start - kOneCard, 0.5f);
}

} // namespace
} // namespace DeckTesting
