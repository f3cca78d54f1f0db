// The mode-choice screen: its start-up steps, the way from the modes through the deck list to
// the players panel, the seats, the start of a same-device match and the developer switch.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/persistence/LocalStorage.h"
#include "app/popups/PopupMessage.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "engine/render/Application.h"
#include "engine/widgets/Button.h"
#include "local/choose/ChooseModeFixture.h"
#include "local/decks/ItemDeck.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/records/DeckInfo.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "match/records/Player.h"
#include "platform/push/LogLines.h"

namespace ChooseTesting {
namespace {

using Tavo::Ludara::Deck;
using Tavo::Ludara::DeckInfo;
using Tavo::Ludara::ItemDeck;
using Tavo::Ludara::ScreenMyDecks;
using Tavo::Ludara::PopupMessage;
using Tavo::Ludara::VersionController;

bool Active(const Engine::Weak<Engine::View>& view) { return view.Get() != nullptr && view->activeInHierarchy(); }

TEST_F(ChooseModeTest, TheLocalModeShowsTheDeckListAndBackShowsTheModesAgain) {
    ChooseMode& mode = OpenScene();
    Engine::View& decks = mode.screenMyDecks->view();
    EXPECT_TRUE(Active(mode.btLocal));
    EXPECT_TRUE(Active(mode.btOnline));
    EXPECT_FALSE(decks.activeInHierarchy());
    EXPECT_FALSE(Active(mode.panelPlayers));

    TapNamed("btLocal");
    EXPECT_FALSE(Active(mode.btLocal));
    EXPECT_FALSE(Active(mode.btOnline));
    EXPECT_TRUE(decks.activeInHierarchy());

    TapNamed("OnClickBack", &decks);
    EXPECT_TRUE(Active(mode.btLocal));
    EXPECT_TRUE(Active(mode.btOnline));
    EXPECT_FALSE(decks.activeInHierarchy());
    EXPECT_TRUE(scenesBuilt.empty());
}

// A port whose connections the system completes and nobody ever answers: a stalled deck host.
class SilentPort {
public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(socket_, 16) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("could not listen on a loopback port");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_;
    int port_ = 0;
};

// The waiting overlay blocks the back button; a host that stalls must not keep it for long.
TEST_F(ChooseModeTest, BackWorksSoonAfterTheDeckHostStalls) {
    SilentPort silent;
    Tavo::Ludara::ClientSettings stalled = settings;
    stalled.deckHostUrl = silent.Url();
    UseSettings(stalled);
    ScreenMyDecks::transferLimits.stall = std::chrono::seconds(1);
    ChooseMode& mode = OpenScene();
    TapNamed("btLocal");
    Engine::View& decks = mode.screenMyDecks->view();
    ASSERT_TRUE(Tavo::Ludara::WaitingOverlay::Shared().IsShown());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);  // well inside the 30 s total
    while (Tavo::Ludara::WaitingOverlay::Shared().IsShown() && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ScreenMyDecks::transferLimits = {};
    ASSERT_FALSE(Tavo::Ludara::WaitingOverlay::Shared().IsShown());
    TapNamed("OnClickBack", &decks);
    EXPECT_TRUE(Active(mode.btLocal));
    EXPECT_FALSE(decks.activeInHierarchy());
}

TEST_F(ChooseModeTest, TheOnlineModeOpensTheLoginScene) {
    OpenScene();
    TapNamed("btOnline");
    EXPECT_EQ(scenesBuilt, std::vector<std::string>{ChooseMode::kLoginScene});
    EXPECT_EQ(Tavo::SceneManager::instance().scenesHistoric.back(), ChooseMode::kLoginScene);
}

TEST_F(ChooseModeTest, TheChosenDeckOpensThePlayersPanelAndBackToDecksReturns) {
    ChooseMode& mode = OpenScene();
    const Deck deck = MakeDeck(4);
    ReachPlayersPanel(deck);
    EXPECT_EQ(mode.currentDeck, deck);
    EXPECT_FALSE(mode.screenMyDecks->view().activeInHierarchy());
    for (const auto* shown : {&mode.panelPlayers, &mode.btStart, &mode.btBackToDeck}) EXPECT_TRUE(Active(*shown));

    TapNamed("btBackToDeck");
    EXPECT_TRUE(mode.screenMyDecks->view().activeInHierarchy());
    for (const auto* hidden : {&mode.panelPlayers, &mode.btStart, &mode.btBackToDeck}) EXPECT_FALSE(Active(*hidden));
    EXPECT_FALSE(Active(mode.btLocal)) << "the modes stay behind the deck list";
}

// The whole way a player takes: the local mode, then the play button of a deck stored on the device.
TEST_F(ChooseModeTest, PlayingAStoredDeckFromTheDeckListOpensThePlayersPanel) {
    const Deck deck = MakeDeck(3);
    Kelto::LocalStorage::Save(ScreenMyDecks::DECKSINFO_FILE_NAME,
                              std::vector<DeckInfo>{{deck.id, deck.name, static_cast<int>(deck.cards.size()), false}});
    Kelto::LocalStorage::CreateDirectory(ScreenMyDecks::DECKS_FOLDER_NAME);
    Kelto::LocalStorage::Save(ScreenMyDecks::DeckPath(deck.id), deck);
    ChooseMode& mode = OpenScene();
    TapNamed("btLocal");
    // The host answers nothing (no server there); a guard against a hang, not a timing.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<ItemDeck*> cards;
    while ((cards = runtime.FindObjectsOfType<ItemDeck>()).empty() && std::chrono::steady_clock::now() < giveUp) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(cards.size(), 1u);
    Frame(2);
    Tap(cards[0]->btJogar->view());
    Frame();

    EXPECT_EQ(mode.currentDeck, deck);
    EXPECT_TRUE(Active(mode.panelPlayers));
    EXPECT_FALSE(mode.screenMyDecks->view().activeInHierarchy());
}

TEST_F(ChooseModeTest, SeatsAreAddedUpToFourAndRemovedOneByOne) {
    ChooseMode& mode = OpenScene();
    ReachPlayersPanel(MakeDeck(2));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Jogador 1", "Jogador 2"}));
    EXPECT_EQ(mode.jogadoresIndex, 1);

    TapNamed("btPlus");
    EXPECT_TRUE(Active(mode.btPlus));
    TapNamed("btPlus");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Jogador 1", "Jogador 2", "Jogador 3", "Jogador 4"}));
    EXPECT_EQ(mode.jogadoresIndex, 3);
    EXPECT_FALSE(Active(mode.btPlus)) << "four seats at most";
    mode.OnClickPlus();
    Frame();
    EXPECT_EQ(Entries().size(), 4u) << "a fifth seat even when asked for directly";

    TapNamed("OnClickX", &Entries()[1]->view());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Jogador 1", "Jogador 3", "Jogador 4"}));
    EXPECT_EQ(mode.jogadoresIndex, 2);
    EXPECT_TRUE(Active(mode.btPlus));

    TapNamed("btPlus");
    const std::vector<SelectPlayer*> entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.back()->Name(), "Jogador 4") << "a new seat comes last, named after the seat count";
    EXPECT_EQ(&mode.playersContainer->GetChild(mode.playersContainer->ChildCount() - 1), mode.btPlus.Get())
        << "the add button stays under the seats";
}

TEST_F(ChooseModeTest, StartSeatsThePlayersInEntryOrderAndHandsTheMatchToTheNextScene) {
    OpenScene();
    const Deck deck = MakeDeck(5);
    ReachPlayersPanel(deck);
    TapNamed("btPlus");
    std::vector<SelectPlayer*> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    TapNamed("avatarBorder", &entries[2]->view());
    entries[0]->inputName->SetText("Ana");
    entries[1]->inputName->SetText("   ");  // a seat left without a name
    entries[2]->inputName->SetText("Caio");
    std::vector<Tavo::Ludara::MatchColor> colours;
    for (SelectPlayer* entry : entries) colours.push_back(entry->Color());

    // The draws of the start come from the match's random source, so a seeded run replays them.
    Tavo::Ludara::LocalMatchRandom::Seed(77);
    const std::size_t firstSeat = Tavo::Ludara::LocalMatchRandom::Below(3);
    const std::size_t cardPosition = Tavo::Ludara::LocalMatchRandom::Below(5);
    Tavo::Ludara::LocalMatchRandom::Seed(77);
    TapNamed("btStart");

    EXPECT_EQ(scenesBuilt, std::vector<std::string>{Tavo::Ludara::LocalGameController::kSceneName});
    EXPECT_EQ(Tavo::SceneManager::instance().scenesHistoric.back(), Tavo::Ludara::LocalGameController::kSceneName);
    const std::vector<Tavo::Ludara::Loader*> loaders = Loaders();
    ASSERT_EQ(loaders.size(), 1u) << "the carrier survives the scene change";
    EXPECT_EQ(loaders[0]->view().name, Tavo::Ludara::Loader::kViewName);
    const auto& state = *loaders[0]->gameState;
    ASSERT_EQ(state.players.size(), 3u);
    const std::vector<std::string> names{"Ana", "Jogador 2", "Caio"};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(state.players[k]->idTavo, static_cast<int>(k));
        EXPECT_EQ(state.players[k]->name, names[k]);
        EXPECT_EQ(state.players[k]->color, colours[k]);
        EXPECT_EQ(state.players[k]->patent, 1);
    }
    EXPECT_EQ(state.currentPlayer, state.players[firstSeat]);
    EXPECT_EQ(state.card, deck.cards[cardPosition]);
    EXPECT_EQ(state.deck, deck);
    EXPECT_TRUE(loaders[0]->avaiableCardsId.empty());
}

TEST_F(ChooseModeTest, ASecondTapOnStartSendsNoSecondMatch) {
    ChooseMode& mode = OpenScene();
    ReachPlayersPanel(MakeDeck(3));
    mode.OnClickStart();
    mode.OnClickStart();
    Frame();
    EXPECT_EQ(Loaders().size(), 1u);
    EXPECT_EQ(scenesBuilt.size(), 1u);
}

TEST_F(ChooseModeTest, NoMatchStartsWithoutCardsOrWithoutPlayers) {
    struct Case {
        const char* what;
        int cards;
        int seatsRemoved;
        const char* logged;
    };
    for (const Case c : {Case{"a deck without cards", 0, 0, "no cards"}, Case{"every seat removed", 3, 2, "at least one player"}}) {
        SCOPED_TRACE(c.what);
        PushTest::LogLines lines;
        ChooseMode& mode = OpenScene();
        ReachPlayersPanel(MakeDeck(c.cards));
        for (int i = 0; i < c.seatsRemoved; ++i) TapNamed("OnClickX", &Entries()[0]->view());
        if (c.seatsRemoved == 2) {
            EXPECT_FALSE(mode.btStart->GetComponent<Engine::Button>()->interactable) << "nobody to seat";
        }
        mode.OnClickStart();
        Frame();
        EXPECT_TRUE(scenesBuilt.empty());
        EXPECT_TRUE(Loaders().empty());
        EXPECT_EQ(lines.Containing(c.logged).size(), 1u);
        EXPECT_TRUE(Active(mode.panelPlayers)) << "the panel stays for another try";
    }
}

// Taps on the title count down; once run out, every tap toggles developer mode and its marker.
TEST_F(ChooseModeTest, TheDeveloperSwitchArmsAfterTheSetTapsAndThenTogglesOnEveryTap) {
    for (const int taps : {3, 0}) {
        SCOPED_TRACE(testing::Message() << taps << " taps");
        ResetRun();
        settings.devSwitchTaps = taps;
        UseSettings(settings);
        VersionController::IS_DEV(false);
        ChooseMode& mode = OpenScene();
        EXPECT_FALSE(mode.textDevMode->view().activeSelf());
        for (int i = 0; i < taps; ++i) TapNamed("OnClickCheat");
        EXPECT_FALSE(VersionController::IS_DEV());
        EXPECT_FALSE(mode.textDevMode->view().activeSelf());
        for (const bool expected : {true, false, true}) {
            TapNamed("OnClickCheat");
            EXPECT_EQ(VersionController::IS_DEV(), expected);
            EXPECT_EQ(mode.textDevMode->view().activeSelf(), expected);
        }
    }
}

TEST_F(ChooseModeTest, TheMarkerFollowsDeveloperModeAndTheArmedSwitchStaysArmedForTheRun) {
    settings.devSwitchTaps = 2;
    UseSettings(settings);
    VersionController::IS_DEV(true);
    OpenScene();
    EXPECT_TRUE(screen->textDevMode->view().activeInHierarchy());
    EXPECT_EQ(screen->textDevMode->text, "MODO DESENVOLVEDOR");
    TapNamed("OnClickCheat");
    TapNamed("OnClickCheat");
    EXPECT_TRUE(VersionController::IS_DEV());

    OpenScene();
    TapNamed("OnClickCheat");
    EXPECT_FALSE(VersionController::IS_DEV()) << "the count is the run's, not the screen's";
    EXPECT_FALSE(screen->textDevMode->view().activeSelf());
}

TEST_F(ChooseModeTest, AFailedVersionCheckShowsTheErrorOnceAndClearsTheFlag) {
    Tavo::Ludara::Globals::triedToGetVersionController = true;
    OpenScene();
    Frame(40);
    PopupMessage* popup = runtime.FindObjectOfType<PopupMessage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Tavo::Ludara::Globals::triedToGetVersionController);
    EXPECT_EQ(popup->textTitle->text, "ERRO");
    EXPECT_EQ(popup->textMessage->text,
              "ESTAMOS COM DIFICULDADE EM CONECTAR SEU JOGO COM O SERVER.\n\nPOR FAVOR, TENTE NOVAMENTE MAIS TARDE.");
    ASSERT_TRUE(popup->buttonOk->view().activeInHierarchy());
    EXPECT_FALSE(popup->buttonYes->view().activeInHierarchy());

    Tap(popup->buttonOk->view());
    Frame(30);
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>(), nullptr) << "its button closes it";

    OpenScene();
    Frame(40);
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>(), nullptr) << "shown once";
}

TEST_F(ChooseModeTest, StartUpSetsTheFrameRateAndRegistersForPushOnceAcrossVisits) {
    Engine::Application::SetTargetFrameRate(30);
    OpenScene();
    EXPECT_EQ(Engine::Application::targetFrameRate(), ChooseMode::kTargetFrameRate);
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>(), nullptr) << "no error without a failed version check";
    TapNamed("btOnline");
    OpenScene();

    using Call = Platform::LocalPushService::Call;
    EXPECT_EQ(std::ranges::count(push->calls(), Call::BeginInit), 1);
    EXPECT_TRUE(push->registered());
    EXPECT_EQ(push->appId(), kPushAppId);
    EXPECT_EQ(push->logLevel(), Platform::PushLogLevel::Off);
}

} // namespace
} // namespace ChooseTesting
