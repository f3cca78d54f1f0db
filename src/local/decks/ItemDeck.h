#pragma once
// One card of the deck list: the deck's name and card count on a plain or premium background,
// and one button whose use follows the deck's state: "Jogar" hands a stored deck on through the
// deck screen, "Fazer Login" opens the login panel when the deck is missing and nobody is logged
// in. A missing deck while someone is logged in has no action (its button is shown unusable).
// Until its deck is settled the card shows the deck's progress in place of the button.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "local/records/DeckInfo.h"
#include "ui/Palette.h"

namespace Tavo::Ludara {

class DeckProgress;
class ScreenMyDecks;

class ItemDeck : public Engine::Component {
public:
    // 0 belongs to no state: a card left without one.
    enum class DeckStatusType { Logar = 1, Jogar = 2 };

    static constexpr const char* kCaptionJogar = "Jogar";
    static constexpr const char* kCaptionLogar = "Fazer Login";
    static constexpr const char* kCaptionUnavailable = "Indisponível";
    static constexpr const char* kCardsSuffix = " cartas";
    static constexpr const char* kStatusError = "ERRO na verificação do estado do deck";
    static constexpr Engine::Color kJogarColor = Palette::kOrange;
    static constexpr Engine::Color kLogarColor = Palette::kSlate;

    // Set in the template.
    std::shared_ptr<Engine::Sprite> spriteDeckNotPremium;
    std::shared_ptr<Engine::Sprite> spriteDeckPremium;
    Engine::Weak<Engine::Image> imageBackground;
    Engine::Weak<Engine::Text> textDeckName;
    Engine::Weak<Engine::Text> textAmountCards;
    Engine::Weak<Engine::Button> btJogar;
    Engine::Weak<Engine::Text> btJogarText;
    Engine::Weak<DeckProgress> deckProgress;

    Engine::Weak<ScreenMyDecks> screenMyDecks;
    DeckInfo deckInfo;
    int currentDeckId = 0;
    DeckStatusType deckStatus{};

    // Fills the card for a catalogue entry of that screen, its deck settled.
    void Configure(const DeckInfo& info, ScreenMyDecks& screen);
    // Its deck is not settled yet: `received` of `expected` bytes (0: size not known).
    void ShowProgress(std::uint64_t received, std::uint64_t expected);
    // The card's button.
    void OnClick();
    // The deck's file exists on the device.
    bool hasDownloaded() const;

protected:
    void Awake() override;

private:
    void ShowButton(const char* caption, Engine::Color color, bool usable);
    void ShowButtonInsteadOfProgress(bool button);
};

} // namespace Tavo::Ludara
