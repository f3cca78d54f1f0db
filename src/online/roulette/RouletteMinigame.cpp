/*
 * Plays the skill bar and hands its outcome to RouletteController. StartUp brings the bar in, then
 * starts two things that run side by side: the Shrink routine on the zone and the endless sweep of
 * the cursor. Whichever comes first ends the game, a tap through OnClickGo or the end of Shrink
 * through TimeOut. The handle shrink_ links the two, because a tap must stop the routine or the
 * timeout would follow it.
 */
#include "online/roulette/RouletteMinigame.h"

#include <cmath>

#include "app/analytics/LudaraAnalyticsManager.h"
#include "engine/core/Time.h"
#include "engine/core/View.h"
#include "engine/tween/Tweens.h"

namespace Tavo::Ludara {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kFlashSeconds = 0.1f;
// Seven passes of 0.1 s take 0.7 s. An odd number of back-and-forth passes ends on the result's
// colour, not on the bar's own.
constexpr int kFlashes = 7;

} // namespace

void RouletteMinigame::Start() {
    // A controller already assigned from outside is kept; the lookup on the same view is only a
    // fallback.
    if (!rouletteController) rouletteController = GetComponent<RouletteController>();
    StartRoutine(StartUp());
}

Engine::Routine RouletteMinigame::StartUp() {
    if (Engine::View* zone = activeArea.Get()) zone->sizeDelta.x = initialWidth;
    if (spinButton) spinButton->view().localScale = {0, 0, 1};
    if (Engine::View* bar = miniGameBar.Get()) bar->localScale = {0, 0, 1};
    co_await Engine::WaitForSeconds(0.5f);
    if (spinButton) {
        Engine::Tweens::Scale(spinButton->view(), 1.0f, kScaleSeconds);
        spinButton->interactable = false;
    }
    if (Engine::View* bar = miniGameBar.Get()) Engine::Tweens::Scale(*bar, 1.0f, kScaleSeconds);
    // Gives the 0.5 s scaling time to finish before play starts, about 1.5 s after Start.
    co_await Engine::WaitForSeconds(1);
    shrink_ = StartRoutine(Shrink());
    if (spinButton) spinButton->interactable = true;
    if (Engine::View* pointer = cursor.Get()) {
        // One pass lasts 1 / cursorSpeed seconds, 1.25 s at the default 0.8, and it repeats until
        // the tween is killed.
        sweep_ = Engine::Tweens::AnchorPosX(*pointer, kCursorEnd, 1 / cursorSpeed)
                     .SetLoops(-1, Engine::LoopType::Yoyo)
                     .SetEase(Engine::Ease::InOutQuad);
    }
}

Engine::Routine RouletteMinigame::Shrink() {
    Engine::View* zone = activeArea.Get();
    if (zone == nullptr) co_return;
    const Engine::Vec2 start = zone->sizeDelta;
    const double t0 = Engine::Time::time();
    while (Engine::Time::time() - t0 <= duration) {
        const float t = static_cast<float>((Engine::Time::time() - t0) / duration);
        // The width comes from the elapsed time and not from the last frame, so frame rate does
        // not matter: 2 s into 5, 240 becomes 144. The zone is looked up again each time because
        // it may have gone while the routine was suspended.
        if (Engine::View* area = activeArea.Get()) area->sizeDelta = {start.x * (1 - t), start.y};
        co_await Engine::EndOfFrame{};
    }
    // This routine is about to finish by itself, so the handle is cleared and nothing tries to
    // stop it later.
    shrink_ = {};
    TimeOut();
}

// The action is taken by value, so that it lives in the coroutine while it waits; a reference to
// the caller's temporary lambda would dangle.
Engine::Routine RouletteMinigame::AfterSeconds(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(seconds);
    action();
}

void RouletteMinigame::TimeOut() {
    if (RouletteController* roulette = rouletteController.Get()) roulette->Hide();
    Hide();
    LudaraAnalyticsManager::TimeoutRoleta();
    CloseButton();
    // The panel's slide-out has a delay of 1 s as well, so the texts appear as the wheel begins to
    // leave.
    StartRoutine(AfterSeconds(1, [this] {
        if (RouletteController* roulette = rouletteController.Get()) roulette->Lose();
    }));
}

void RouletteMinigame::CloseButton() {
    if (Engine::Button* button = spinButton.Get()) {
        // Locked before the button shrinks, so MouseDown refuses a second tap during the 0.5 s
        // animation.
        button->interactable = false;
        Engine::Tweens::Scale(button->view(), 0.0f, kScaleSeconds);
    }
}

void RouletteMinigame::MouseDown() {
    // This tap arrives from the root view's button and not from spinButton, so the lock has to be
    // checked here.
    if (spinButton && spinButton->interactable) OnClickGo();
}

void RouletteMinigame::OnClickGo() {
    CloseButton();
    sweep_.Kill();
    if (shrink_) StopRoutine(shrink_);
    shrink_ = {};
    // Read after the sweep and the shrinking have stopped. A missing cursor or zone counts as 0
    // and gives a miss. With a width of 144, a hit needs an x between 438 and 582.
    const float x = cursor ? cursor->anchoredPosition.x : 0;
    const float width = activeArea ? activeArea->sizeDelta.x : 0;
    RouletteController* roulette = rouletteController.Get();
    if (IsHit(x, width)) {
        LudaraAnalyticsManager::AcertouRoleta();
        Flash(kHitColor);
        // A hit does not promise a card: the wheel still ends on the lose texts if the
        // controller's type is None.
        if (roulette != nullptr) roulette->SpinRoulette();
        if (OnlineRequests* requests = link_.Requests(runtime())) requests->RouletteClickRequest();
        return;
    }
    LudaraAnalyticsManager::ErrouRoleta();
    Flash(kMissColor);
    if (roulette != nullptr) roulette->Hide();
    StartRoutine(AfterSeconds(1, [this] {
        if (RouletteController* wheel = rouletteController.Get()) wheel->Lose();
        StartRoutine(AfterSeconds(1, [this] {
            if (Engine::View* wait = waitText.Get()) wait->SetActive(true);
        }));
    }));
}

// The bar blinks in the result's colour, then shrinks away.
void RouletteMinigame::Flash(Engine::Color color) {
    Engine::View* inner = innerBarImage.Get();
    if (inner == nullptr) return;
    Engine::Tweens::Color(*inner, color, kFlashSeconds).SetLoops(kFlashes, Engine::LoopType::Yoyo).OnComplete([this] { Hide(); });
}

void RouletteMinigame::Hide() {
    if (Engine::View* bar = miniGameBar.Get()) Engine::Tweens::Scale(*bar, 0.0f, kScaleSeconds);
}

} // namespace Tavo::Ludara
