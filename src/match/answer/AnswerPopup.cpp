#include "match/answer/AnswerPopup.h"

#include "engine/core/View.h"
#include "engine/tween/Tweens.h"
#include "match/controller/MatchColors.h"
#include "match/records/Player.h"
#include "ui/RingOutline.h"
#include "widgets/CircleAlphaAlert.h"

namespace Tavo::Ludara {
namespace {

constexpr Engine::Color kDimmed{0, 0, 0, AnswerPopup::kDimAlpha};
constexpr Engine::Color kClear{0, 0, 0, 0};

} // namespace

void AnswerPopup::Show() {
    Engine::View* card = popup.Get();
    Engine::View* dim = alphaBg ? &alphaBg->view() : nullptr;
    if (card == nullptr || dim == nullptr) return;
    // A Hide still running would hide the popup again when its tweens end.
    StopAnimations();
    isShowing_ = true;
    card->SetActive(true);
    dim->SetActive(true);
    dim->color = kClear;
    Engine::Tweens::Color(*dim, kDimmed, kDimSeconds);
    card->AddAlphaGroup().alpha = 0;
    Engine::Tweens::FadeGroup(*card, 1, kShowFadeSeconds);
    card->localScale = Engine::Vec3{};
    Engine::Tweens::Scale(*card, 1, kShowScaleSeconds);
    if (auto* circle = circleAlpha.Get()) circle->Show();
}

void AnswerPopup::Hide() {
    Engine::View* card = popup.Get();
    Engine::View* dim = alphaBg ? &alphaBg->view() : nullptr;
    if (card == nullptr || dim == nullptr) return;
    StopAnimations();
    isShowing_ = false;
    dim->color = kDimmed;
    Engine::Weak<Engine::View> dimming = dim;
    Engine::Tweens::Color(*dim, kClear, kDimSeconds).OnComplete([dimming] {
        if (dimming) dimming->SetActive(false);
    });
    card->localScale = Engine::Vec3::One();
    Engine::Weak<Engine::View> shown = card;
    Engine::Tweens::Scale(*card, 0, kHideScaleSeconds).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
    if (auto* circle = circleAlpha.Get()) circle->Hide();
    Engine::Tweens::FadeGroup(*card, 0, kHideFadeSeconds);
}

Engine::Routine AnswerPopup::Configure(std::string answer, std::shared_ptr<const Player> player) {
    FillAnswer(answer);
    if (player != nullptr) FillPlayer(*player);
    co_await Engine::NextFrame();
}

void AnswerPopup::FillPlayer(const Player& player) {
    const Engine::Color color = ToEngine(player.color);
    if (auto* name = textPlayerName.Get()) name->text = player.name;
    if (auto* ring = imagePlayerColor.Get()) Ui::TintRing(ring->view(), color);
    Engine::Image* avatar = imagePlayerAvatar.Get();
    Engine::Text* figure = bonecoDefault.Get();
    // Only an online player has an avatar, and only once its download has arrived; until then,
    // and always on one device, the default figure in the player's colour stands in.
    const bool hasAvatar = player.avatar != nullptr;
    if (avatar != nullptr) {
        // Images draw pictures they never change; the record shares its avatar read-only.
        if (hasAvatar) avatar->sprite = std::const_pointer_cast<Engine::Sprite>(player.avatar);
        avatar->view().SetActive(hasAvatar);
    }
    if (figure != nullptr) {
        figure->view().color = color;
        figure->view().SetActive(!hasAvatar);
    }
}

void AnswerPopup::StopAnimations() {
    if (Engine::View* card = popup.Get()) Engine::Tweens::Kill(*card);
    if (Engine::Image* dim = alphaBg.Get()) Engine::Tweens::Kill(dim->view());
}

} // namespace Tavo::Ludara
