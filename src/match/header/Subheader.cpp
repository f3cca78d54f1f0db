#include "match/header/Subheader.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "match/controller/BaseGameController.h"
#include "match/records/CategoryType.h"
#include "widgets/CircleAlphaAlert.h"

namespace Tavo::Ludara {

BaseGameController* Subheader::Controller() { return controller_.Get(runtime()); }

void Subheader::Awake() {
    if (auto* panel = panelCategory.Get()) panel->localScale = Engine::Vec3{0, 0, 0};
    if (auto* badge = panelPremium.Get()) {
        badge->SetLocalPosition(kPremiumStart);
        badge->SetActive(false);
    }
    if (auto* strip = bgCategoriaEscolhida.Get()) strip->SetActive(false);
}

void Subheader::UpdateSubheader(CategoryType category, bool isPremium, bool isReconnect) {
    // Read here rather than when the bar is built: the scene's controller may come after it.
    const BaseGameController* controller = Controller();
    endPos = controller != nullptr && controller->isSinglePlayer ? kEndPosSinglePlayer : kEndPos;
    premium = isPremium;
    SetBanner(category);
    if (isReconnect) {
        if (auto* panel = panelCategory.Get()) panel->localScale = Engine::Vec3::One();
        return;
    }
    AnimateBanner();
}

void Subheader::SetBanner(CategoryType category) {
    const char* text = nullptr;
    std::shared_ptr<Engine::Sprite> picture;
    switch (category) {
    case CategoryType::Year: text = "SOU UM ANO"; picture = vetorAno; break;
    case CategoryType::Thing: text = "SOU UMA COISA"; picture = vetorCoisa; break;
    case CategoryType::Place: text = "SOU UM LUGAR"; picture = vetorLugar; break;
    case CategoryType::Person: text = "SOU UMA PESSOA"; picture = vetorPessoa; break;
    default: return;  // an unknown category keeps the banner it had
    }
    if (categoryText) categoryText->text = text;
    if (categoriaIcon) categoriaIcon->sprite = picture;
}

void Subheader::AnimateBanner() {
    Engine::View* panel = panelCategory.Get();
    if (panel == nullptr) return;
    // A round that starts while the previous banner still moves takes it over from the start.
    Engine::Tweens::Kill(*panel);
    panel->SetLocalPosition(Engine::Vec3{0, 0, 0});
    panel->localScale = Engine::Vec3{0, 0, 0};
    if (auto* circle = circleAlpha.Get()) circle->Show();
    if (auto* strip = bgCategoriaEscolhida.Get()) strip->SetActive(false);

    Engine::Weak<Engine::View> target = panel;
    Engine::Tweens::Scale(*panel, kGrowScale, kGrowTime).SetLink(*this).OnComplete([this, target] {
        Engine::View* grown = target.Get();
        if (grown == nullptr) return;
        Engine::Tweens::LocalMoveY(*grown, endPos.y, kSettleTime).SetDelay(kSettleDelay);
        Engine::Tweens::Scale(*grown, 1, kSettleTime).SetDelay(kSettleDelay).SetLink(*this).OnComplete([this] {
            if (auto* circle = circleAlpha.Get()) circle->Hide();
            if (premium) ShowPremium();
        });
    });
}

void Subheader::ShowPremium() {
    Engine::View* badge = panelPremium.Get();
    if (badge == nullptr) return;
    badge->SetActive(true);
    badge->SetLocalPosition(kPremiumStart);
    Engine::Tweens::LocalMoveY(*badge, kPremiumEndY, kPremiumTime);
}

void Subheader::SetSubHeaderCategoryChoose(const std::string& name) {
    if (auto* icon = categoriaEscolhidaIcon.Get()) {
        icon->SetActive(true);
        icon->localScale = Engine::Vec3{0, 0, 0};
        Engine::Tweens::Scale(*icon, 1, kIconTime);
    }
    if (auto* strip = bgCategoriaEscolhida.Get()) strip->SetActive(true);
    if (categoriaEscolhidaText) categoriaEscolhidaText->text = name + kChosenSuffix;
    AnimCategoriaEscolhida();
}

void Subheader::AnimCategoriaEscolhida() {
    Engine::View* strip = bgCategoriaEscolhida.Get();
    if (strip == nullptr || Engine::Tweens::IsTweening(*strip)) return;
    strip->SetActive(true);
    Engine::Weak<Engine::View> target = strip;
    Engine::Tweens::LocalMoveX(*strip, kStripShownX, kStripSlideTime).OnComplete([target] {
        Engine::View* shown = target.Get();
        if (shown == nullptr) return;
        Engine::Tweens::LocalMoveX(*shown, kStripHiddenX, kStripSlideTime).SetDelay(kStripStayTime).OnComplete([target] {
            if (auto* back = target.Get()) back->SetActive(false);
        });
    });
}

void Subheader::CleanSubHeaderCategoryChoose() {
    if (auto* icon = categoriaEscolhidaIcon.Get()) icon->SetActive(false);
    if (categoriaEscolhidaText) categoriaEscolhidaText->text.clear();
    if (auto* strip = bgCategoriaEscolhida.Get()) {
        const Engine::Vec3 position = strip->LocalPosition();
        strip->SetLocalPosition(Engine::Vec3{kStripHiddenX, position.y, position.z});
        strip->SetActive(false);
    }
}

} // namespace Tavo::Ludara
