#pragma once
// The first screen of the client: the choice between a match on this device and online play.
// The local way goes through the deck list (embedded) to the players panel, where one entry per
// seat (SelectPlayer) takes a name and a colour; the start button prepares the match, hands it
// to the "GameLocal" scene through a Loader and changes scene. The online way opens "Login".
// When it starts the screen also does the client's start-up steps: the frame-rate target, the
// push registration and the message about a failed version check. From the keyboard, Escape
// presses whichever back button can be reached, Enter the start button, and Tab walks the names.

#include <optional>
#include <string>
#include <vector>

#include "app/scenes/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "local/choose/SelectPlayerTemplate.h"
#include "local/records/Deck.h"

namespace Tavo::Ludara {

class ScreenMyDecks;
class SelectPlayer;

class ChooseMode : public Engine::Component {
public:
    static constexpr const char* kSceneName = SceneNames::kChooseMode;
    static constexpr const char* kLoginScene = SceneNames::kLogin;
    // The screen's view carries this tag; the player entries find the screen through it.
    static constexpr const char* kCanvasTag = "CanvasMain";
    static constexpr int kTargetFrameRate = 60;
    // The seats of a same-device match; the position of the last entry is one less.
    static constexpr int kMaxPlayers = 4;
    static constexpr int kLastPlayersIndex = kMaxPlayers - 1;
    static constexpr const char* kDefaultNamePrefix = "Jogador ";
    static constexpr const char* kErrorTitle = "ERRO";
    static constexpr const char* kErrorText =
        "ESTAMOS COM DIFICULDADE EM CONECTAR SEU JOGO COM O SERVER.\n\nPOR FAVOR, TENTE NOVAMENTE MAIS TARDE.";

    // Set in the template.
    Engine::Weak<Engine::View> btLocal;
    Engine::Weak<Engine::View> btOnline;
    Engine::Weak<ScreenMyDecks> screenMyDecks;
    Engine::Weak<Engine::View> panelPlayers;
    std::string selectPlayerTemplate = SelectPlayerTemplate::kName;
    // Holds the entries in seat order, followed by the add button.
    Engine::Weak<Engine::View> playersContainer;
    // Position of the last entry; matches the entries the template starts with.
    int jogadoresIndex = 1;
    Engine::Weak<Engine::View> btPlus;
    Engine::Weak<Engine::View> btStart;
    Engine::Weak<Engine::View> btBackToDeck;
    Engine::Weak<Engine::Text> textDevMode;

    // The deck the deck list handed over; a deck without cards cannot start a match.
    Deck currentDeck;

    // Taps left on the hidden developer switch, for the whole run; taken from the setting
    // devSwitchTaps on the first tap.
    static inline std::optional<int> cheatTapsLeft;
    static void ResetCheatTaps() { cheatTapsLeft.reset(); }

    // "Jogador N" for the seat at position `index` (from 0).
    static std::string DefaultName(int index);

    void OnClickLocal();
    void OnClickOnline();
    void OnClickBack();
    void OnClickJogar();
    void OnClickBackToDeck();
    void OnClickPlus();
    void OnClickMinus();
    void OnClickStart();
    void OnClickCheat();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowModes(bool show);
    void ShowPlayersPanel(bool show);
    void RefreshSeatButtons();
    void ShowConnectionError();
    // The entries that stay, in seat order.
    std::vector<SelectPlayer*> Entries() const;
    // The container position after the last entry that stays.
    int NextEntryPosition() const;
    bool CanStart(std::size_t seats) const;

    // Set once a match is on its way: a second tap must not send a second one.
    bool matchStarting_ = false;
};

} // namespace Tavo::Ludara
