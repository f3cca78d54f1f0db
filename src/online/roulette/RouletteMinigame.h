#pragma once
// The roulette's skill bar: a target zone in the middle of the bar shrinks to nothing while a
// cursor sweeps back and forth; a tap while the cursor is inside the zone is a hit, which spins
// the wheel onto the server's prize and tells the server; a miss or the zone running out ends
// the game without a card. Each ending reports its analytics event.

#include <cmath>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "online/cards/OnlineLink.h"
#include "online/roulette/RouletteController.h"

namespace Tavo::Ludara {

class RouletteMinigame : public Engine::Component {
public:
    // The zone's centre on the cursor's axis, and the far end of the cursor's sweep.
    static constexpr float kZoneCentre = 510;
    static constexpr float kCursorEnd = 1000;
    static constexpr Engine::Color kHitColor = Engine::Color::FromBytes(0, 173, 30);
    static constexpr Engine::Color kMissColor = Engine::Color::FromBytes(173, 8, 8);

    float initialWidth = 240;
    float duration = 5;
    float cursorSpeed = 0.8f;
    Engine::Weak<Engine::View> innerBarImage;
    Engine::Weak<Engine::View> activeArea;
    Engine::Weak<Engine::View> cursor;
    Engine::Weak<Engine::Button> spinButton;
    Engine::Weak<Engine::View> miniGameBar;
    Engine::Weak<RouletteController> rouletteController;
    Engine::Weak<Engine::View> waitText;

    // Strictly inside: a cursor exactly on the zone's edge misses.
    static bool IsHit(float cursorX, float zoneWidth) { return std::abs(cursorX - kZoneCentre) < zoneWidth * 0.5f; }
    void OnClickGo();
    void MouseDown();
    void Hide();

protected:
    void Start() override;

private:
    Engine::Routine StartUp();
    Engine::Routine Shrink();
    Engine::Routine AfterSeconds(float seconds, std::function<void()> action);
    void TimeOut();
    void CloseButton();
    void Flash(Engine::Color color);

    Engine::Tween sweep_;
    Engine::RoutineHandle shrink_;
    OnlineLink link_;
};

} // namespace Tavo::Ludara
