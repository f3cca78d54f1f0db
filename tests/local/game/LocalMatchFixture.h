#pragma once
// A same-device match in the real "GameLocal" scene on the headless presentation layer: a deck
// made for the test, seated players, a seeded draw, and the controller the scene made. Frames
// run without drawing unless a test asks for pictures (the banner's circle is costly to draw).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/render/PresentationFixture.h"
#include "local/game/GameLocalScene.h"
#include "local/game/Loader.h"
#include "local/game/LocalGameController.h"
#include "local/game/LocalMatchRandom.h"
#include "match/hints/HintsPanel.h"
#include "platform/core/AssetFolder.h"
#include "platform/storage/TempDataFolder.h"

namespace LocalMatchTesting {

using namespace Tavo::Ludara;

inline Card MakeCard(int id, std::vector<std::string> answers, int hintCount, int category = 3) {
    Card card{id, 900, category, std::move(answers), {}};
    for (int k = 0; k < hintCount; ++k) card.hints.push_back("Dica " + std::to_string(k) + " da carta " + std::to_string(id));
    return card;
}

inline Deck MakeDeck(std::vector<Card> cards) { return Deck{900, "Baralho de teste", std::move(cards)}; }

class LocalMatchTest : public EngineTesting::PresentationTest {
public:
    // From an answer to the next turn's first tap: the popup's three seconds, then the hint
    // viewer's closing turn (taps on hints wait for it).
    static constexpr double kNextTurn = 3.6;

    StorageTest::TempDataFolder dataFolder;

    LocalMatchTest() {
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        GameLocalScene::Register(runtime);
        runtime.scenes().Register(LocalGameController::kReturnScene, [](Engine::View& root) { root.CreateChild("ChooseModeRoot"); });
        runtime.SetPresenter(nullptr);
    }

    // Seats the named players (seat k gets colour k), hands the match over and opens the scene.
    void Start(const std::vector<std::string>& names, Deck deck, std::vector<int> cardsLeft = {}, std::uint32_t seed = 1) {
        LocalMatchRandom::Seed(seed);
        std::vector<std::shared_ptr<Player>> players;
        for (std::size_t k = 0; k < names.size(); ++k) {
            players.push_back(std::make_shared<Player>(static_cast<int>(k), names[k], Player::Colors[k]));
        }
        const Card first = deck.cards.front();
        Loader::Create(std::make_shared<LocalGameState>(players, players.front(), first, std::move(deck)), std::move(cardsLeft));
        runtime.scenes().Load(LocalGameController::kSceneName);
        Frame(2);
        controller = runtime.FindObjectOfType<LocalGameController>();
        ASSERT_NE(controller, nullptr);
    }

    void Wait(double seconds) { Frame(static_cast<int>(seconds / kStep + 0.5)); }

    // The current player opens hint k (as a tap on its button does) and answers.
    void OpenAndGuess(int hint, const std::string& guess) {
        controller->hintsPanel->OnClickClue(hint);
        controller->GuessRequest(guess);
    }

    Player& Current() { return *controller->gameState->currentPlayer; }
    int Seat() { return controller->gameState->currentPlayer->idTavo; }

    LocalGameController* controller = nullptr;
};

} // namespace LocalMatchTesting
