#pragma once
// The hints panel: one numbered button per hint slot of the current card (button k shows hint
// number k). The current player opens an unopened hint by tapping its button, which asks the
// match controller for it; tapping an opened hint shows it again on the hint viewer. The panel
// reads the match only through BaseGameController and BaseGameState, so the online and the
// same-device match drive it alike. Buttons turn in one by one when a round starts (Show) and
// out when it ends (Hide).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "match/controller/ControllerLookup.h"

namespace Tavo::Ludara {

class BaseGameState;
struct Hint;

class HintsPanel : public Engine::Component {
public:
    enum class ClueStatus { Disabled = 0, EnabledUnseen = 1, EnabledSeen = 2, Selected = 3, Requestable = 4 };

    static constexpr Engine::Vec3 kButtonShown{0, 0, 0};
    static constexpr Engine::Vec3 kButtonEdgeOn{0, 90, 0};

    // Set by the template, by hint number.
    std::vector<Engine::Weak<Engine::Image>> spriteBackgroundClueButtons;
    std::vector<Engine::Weak<Engine::Button>> clueButtons;
    std::shared_ptr<Engine::Sprite> spriteClueDisabled;
    std::shared_ptr<Engine::Sprite> spriteClueEnabledSeen;
    std::shared_ptr<Engine::Sprite> spriteClueEnabledUnseen;
    std::shared_ptr<Engine::Sprite> spriteClueSelected;
    std::shared_ptr<Engine::Sprite> spriteClueRequestable;
    // Blocks taps on the buttons while shown; the same-device scene has none.
    Engine::Weak<Engine::View> blockClick;
    // The number on each button, drawn muted when the button cannot be tapped.
    std::vector<Engine::Weak<Engine::Text>> textClueButtons;
    Engine::Color colorClueNumber = Engine::Color::White();
    Engine::Color colorClueNumberDark = Engine::Color::White();
    Engine::Color colorClueNumberMuted = Engine::Color::White();

    int indexSelectedClue = -1;
    // A hint that has been seen can no longer be tapped.
    bool seeOneTime = true;

    void UpdateClue(int clueIndex, ClueStatus status);
    // Every button whose hint is still unopened (a null slot) takes `status`.
    void UpdateNullHints(ClueStatus status);
    // After a reconnect: unopened hints requestable on the local player's turn, else disabled.
    void UpdateClueDisconnect();
    void OnClickClue(int clueIndex);
    void SelectHint(const Hint& hint);
    void UnselectHint();
    // Brings the buttons in (all at once on a reconnect); start it on this component.
    Engine::Routine Show(bool isReconnect);
    // Disables the buttons and turns them out one by one; start it on this component.
    Engine::Routine Hide();

    // The status a button was last given (Disabled for a number without a button).
    ClueStatus StatusOf(int clueIndex) const;
    // Some hint button can still be tapped (the same-device match ends a round when none can).
    bool AnyClueInteractable() const;

    static constexpr float kShowDelay = 4;
    static constexpr float kShowTurn = 0.3f;
    static constexpr float kHideTurn = 0.2f;
    static constexpr float kButtonInterval = 0.05f;

protected:
    void Awake() override;
    void Start() override;

private:
    BaseGameController* Controller();
    BaseGameState* State();
    bool IsOpened(int clueIndex);
    bool ViewerTurning();
    const std::shared_ptr<Engine::Sprite>& SpriteFor(ClueStatus status) const;
    void Paint(int clueIndex, const std::shared_ptr<Engine::Sprite>& sprite, bool tappable, Engine::Color number);
    Engine::View* ButtonView(int clueIndex) const;

    ControllerLookup controller_;
    std::vector<ClueStatus> statuses_;
};

} // namespace Tavo::Ludara
