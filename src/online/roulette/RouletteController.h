#pragma once
// The roulette between two rounds of an online match: the wheel of card slots, the result texts
// and the roulette's life time. The server has drawn the card this player wins on a hit (`type`,
// None for nothing); the skill bar (RouletteMinigame) decides whether the wheel spins onto it.
// 17 s after creation the roulette runs its end action and removes itself, whatever its state.

#include <functional>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "match/records/PowerUpType.h"
#include "online/roulette/SlotRouletteSnippet.h"
#include "widgets/CircleAlphaAlert.h"

namespace Tavo::Ludara {

class RouletteController : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "RoletaCanvas";
    static constexpr const char* kTag = "RoletaCanvas";
    static constexpr float kLifeSeconds = 17;
    static constexpr float kSpinSeconds = 7;
    static constexpr float kSlotDegrees = 18;
    // The slot that comes to rest under the pointer after 540 degrees.
    static constexpr std::size_t kPrizeSlot = 10;
    static constexpr const char* kWinTitle = "Você Ganhou!";
    static constexpr const char* kLoseTitle = "Não foi dessa vez";
    static constexpr const char* kLoseText = "Tente novamente na próxima rodada";

    Engine::Weak<Engine::View> rouleteBaseRect;
    float hiddenPositionY = -480;
    float shownPositionY = 0;
    Engine::Weak<Engine::View> slotsBaseRect;
    std::vector<Engine::Weak<SlotRouletteSnippet>> slots;
    Engine::Weak<Engine::View> cursor;
    // The pointer's angle as a slot passes: t runs from 0 to 1 between two slots.
    std::function<float(float)> cursorAnimationCurve = [](float t) { return 24 * (1 - t) * (1 - t); };
    Engine::Weak<Engine::View> textRootRect;
    Engine::Weak<Engine::Text> titleText;
    Engine::Weak<Engine::Text> descText;
    Engine::Weak<Engine::Text> descText2;
    PowerUpType type = PowerUpType::None;
    std::function<void()> onRouletteEnd;
    Engine::Weak<Engine::View> grupoSorteado;
    Engine::Weak<CircleAlphaAlert> circleAlpha;

    RouletteController& Init(PowerUpType prize, std::function<void()> action);
    // The wheel's resting angle for a prize and a jitter (degrees, in [kJitterMin, kJitterMax]);
    // without a prize it stops one slot past the prize's slot or one before it.
    static constexpr float kJitterMin = -5;
    static constexpr float kJitterMax = 8;
    static float TargetAngle(PowerUpType prize, float jitter, bool slotPast);
    void SpinRoulette();
    void Hide();
    void Lose();
    void EndRoulette();

protected:
    void Start() override;
    void Update() override;

private:
    float Uniform(float from, float to);
    void DealSlots();
    void ShowTexts(const char* title, const char* desc, const char* desc2);
    void ShowWin();
    Engine::Routine EndAfter(float seconds);

    std::mt19937 random_{std::random_device{}()};
};

} // namespace Tavo::Ludara
