/*
 * Runs the wheel from its slide-in to its removal. Start hides the panel, deals the cards and
 * starts the life timer; after that the controller waits for a call, either SpinRoulette for a hit
 * or Hide and Lose for the other endings. The value of type steers a spin: it fills the prize
 * slot, picks the resting angle and chooses between the win and the lose texts, so Init has to
 * come before the spin. Update rocks the pointer from the wheel's angle alone and keeps no state
 * of its own.
 */
#include "online/roulette/RouletteController.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "engine/tween/Tweens.h"
#include "online/cards/CardLook.h"

namespace Tavo::Ludara {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kSlideDelay = 1;
constexpr Engine::Vec3 kPrizePlace{0, -183, 0};

struct CardTexts {
    const char* name;
    const char* help;
};

CardTexts TextsOf(PowerUpType card) {
    switch (card) {
    case PowerUpType::CancelQuestion:
        return {"Anula Pergunta", "Cancela a rodada e impede que todos os jogadores ganhem ponto por essa pergunta."};
    case PowerUpType::ChooseCategory:
        return {"Escolha Categoria",
                "Permite que o jogador escolha a categoria da próxima rodada. Pode ser usada em qualquer momento da partida."};
    case PowerUpType::AnytimeGuess:
        return {"Palpite a qualquer hora",
                "Permite que o jogador faça um palpite fora do seu turno, interrompendo a partida dos outros participantes."};
    case PowerUpType::None: break;
    }
    // None ends up here with empty strings, so callers can use both pointers without a null check.
    return {"", ""};
}

} // namespace

RouletteController& RouletteController::Init(PowerUpType prize, std::function<void()> action) {
    type = prize;
    onRouletteEnd = std::move(action);
    return *this;
}

float RouletteController::Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }

void RouletteController::Start() {
    if (Engine::View* panel = rouleteBaseRect.Get()) {
        panel->anchoredPosition.y = hiddenPositionY;
        Engine::Tweens::AnchorPosY(*panel, shownPositionY, kSlideSeconds).SetDelay(kSlideDelay).SetEase(Engine::Ease::InOutQuad);
    }
    if (Engine::View* texts = textRootRect.Get()) texts->SetActive(false);
    DealSlots();
    // A late hit still fits with the skill bar's default times: its zone runs out about 6.5 s
    // after the start, the spin takes 7 s and the slide-out 1.4 s, which makes about 14.9 of the
    // 17 s.
    StartRoutine(EndAfter(kLifeSeconds));
}

// Every other slot shows one of the three cards, drawn evenly; the prize slot is dealt again
// when the wheel spins.
void RouletteController::DealSlots() {
    // Deals the even slots only. The prize slot, 10, is even, so its neighbours 9 and 11 get no
    // card, and a spin without a prize relies on that when it stops on one of them.
    for (std::size_t i = 0; i < slots.size(); i += 2) {
        SlotRouletteSnippet* slot = slots[i].Get();
        if (slot == nullptr) continue;
        const float v = Uniform(0, 1);
        slot->Init(v < 0.33f ? PowerUpType::AnytimeGuess : v < 0.66f ? PowerUpType::CancelQuestion : PowerUpType::ChooseCategory);
    }
}

void RouletteController::Update() {
    const Engine::View* wheel = slotsBaseRect.Get();
    Engine::View* pointer = cursor.Get();
    if (wheel == nullptr || pointer == nullptr || !cursorAnimationCurve) return;
    // The inner fmod keeps the sign of the angle, so adding a slot and wrapping again brings it
    // into 0 to 18. For example, -5 becomes 13, t is 0.72 and the default curve gives about 1.9
    // degrees.
    const float z = std::fmod(std::fmod(wheel->localEulerAngles.z, kSlotDegrees) + kSlotDegrees, kSlotDegrees);
    pointer->localEulerAngles.z = cursorAnimationCurve(z / kSlotDegrees);
}

// The jitter stays inside the slot the wheel aims at (slots span 9 degrees either side of their
// centre), so the slot under the pointer is always the one announced.
float RouletteController::TargetAngle(PowerUpType prize, float jitter, bool slotPast) {
    // One and a half turns, 540 degrees, bring slot 10 under the pointer. One slot further, 558,
    // brings slot 9 there, and 522 brings slot 11.
    const float prizeAngle = 3 * 180.0f;
    if (prize != PowerUpType::None) return prizeAngle + jitter;
    return (slotPast ? prizeAngle + kSlotDegrees : prizeAngle - kSlotDegrees) + jitter;
}

void RouletteController::SpinRoulette() {
    if (kPrizeSlot < slots.size()) {
        // The card dealt in Start was random, so the slot is dealt again before the wheel moves;
        // otherwise the wheel could stop on a different card from the one announced.
        if (SlotRouletteSnippet* slot = slots[kPrizeSlot].Get()) slot->Init(type);
    }
    Engine::View* wheel = slotsBaseRect.Get();
    if (wheel == nullptr) return;
    const bool slotPast = Uniform(0, 1) < 0.5f;
    const float target = TargetAngle(type, Uniform(kJitterMin, kJitterMax), slotPast);
    // The target is more than a full turn, hence the rotate mode. The result is shown from
    // OnComplete, so no text gives it away while the wheel still turns.
    Engine::Tweens::LocalRotate(*wheel, {0, 0, target}, kSpinSeconds, Engine::RotateMode::FastBeyond360)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this] {
            if (type == PowerUpType::None) {
                Lose();
                Hide();
            } else {
                ShowWin();
            }
        });
}

void RouletteController::ShowWin() {
    const CardTexts texts = TextsOf(type);
    ShowTexts(kWinTitle, texts.name, texts.help);
    Hide();
    Engine::View* prize = grupoSorteado.Get();
    if (prize == nullptr) return;
    if (Engine::View* face = prize->Find("Card")) CardLook::Paint(*face, type);
    // The card group is built inside the wheel panel, which Hide has just told to slide away.
    // Moving it to the roulette's own view keeps it on screen.
    prize->SetParent(view(), true);
    // The template's root holds the wheel panel, the result texts and the skill bar in that order,
    // so index 2 puts the card after the first two. Adding children there changes what this number
    // means.
    prize->SetSiblingIndex(2);
    prize->SetActive(true);
    Engine::Tweens::LocalMove(*prize, kPrizePlace, 1);
    if (CircleAlphaAlert* highlight = circleAlpha.Get()) highlight->Show();
}

void RouletteController::ShowTexts(const char* title, const char* desc, const char* desc2) {
    if (Engine::Text* text = titleText.Get()) text->text = title;
    if (Engine::Text* text = descText.Get()) text->text = desc;
    if (Engine::Text* text = descText2.Get()) text->text = desc2;
    if (Engine::View* texts = textRootRect.Get()) texts->SetActive(true);
}

void RouletteController::Hide() {
    if (Engine::View* panel = rouleteBaseRect.Get()) {
        Engine::Tweens::AnchorPosY(*panel, hiddenPositionY, kSlideSeconds).SetDelay(kSlideDelay).SetEase(Engine::Ease::InOutQuad);
    }
}

void RouletteController::Lose() { ShowTexts(kLoseTitle, kLoseText, ""); }

Engine::Routine RouletteController::EndAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    EndRoulette();
}

void RouletteController::EndRoulette() {
    // The action runs first, while the roulette's view has not yet been destroyed.
    if (onRouletteEnd) onRouletteEnd();
    Engine::Destroy(view());
}

} // namespace Tavo::Ludara
