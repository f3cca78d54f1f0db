#pragma once
// The bar under the match header: the banner of the round's category, which grows in the middle
// of the screen and then settles above the hints, the premium badge that slides out under it for
// a premium card, and the strip announcing that a player has chosen the next round's category.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "match/controller/ControllerLookup.h"
#include "match/records/CategoryType.h"

namespace Tavo::Ludara {

class CircleAlphaAlert;

class Subheader : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "Subheader";
    static constexpr Engine::Vec3 kEndPosSinglePlayer{0, 285, 0};
    static constexpr Engine::Vec3 kEndPos{0, 123, 0};
    static constexpr Engine::Vec3 kPremiumStart{0, -10, 0};
    static constexpr float kPremiumEndY = -74.3f;
    static constexpr float kGrowScale = 1.6f;
    static constexpr float kGrowTime = 0.8f;
    static constexpr float kSettleDelay = 2;
    static constexpr float kSettleTime = 1;
    static constexpr float kPremiumTime = 1;
    static constexpr float kIconTime = 0.8f;
    static constexpr float kStripShownX = -489;
    static constexpr float kStripHiddenX = -172;
    static constexpr float kStripSlideTime = 1;
    static constexpr float kStripStayTime = 3;
    static constexpr const char* kChosenSuffix = " já escolheu a próxima categoria";

    // Set by the template.
    Engine::Weak<Engine::View> panelCategory;
    Engine::Weak<Engine::Text> categoryText;
    Engine::Weak<Engine::Image> categoriaIcon;
    std::shared_ptr<Engine::Sprite> vetorAno;
    std::shared_ptr<Engine::Sprite> vetorCoisa;
    std::shared_ptr<Engine::Sprite> vetorLugar;
    std::shared_ptr<Engine::Sprite> vetorPessoa;
    Engine::Weak<Engine::View> panelPremium;
    Engine::Weak<Engine::View> categoriaEscolhidaIcon;
    Engine::Weak<Engine::Text> categoriaEscolhidaText;
    Engine::Weak<Engine::View> bgCategoriaEscolhida;
    Engine::Weak<CircleAlphaAlert> circleAlpha;

    bool premium = false;
    Engine::Vec3 endPos = kEndPos;

    void UpdateSubheader(CategoryType category, bool isPremium, bool isReconnect);
    void SetSubHeaderCategoryChoose(const std::string& name);
    void CleanSubHeaderCategoryChoose();
    void AnimCategoriaEscolhida();

protected:
    void Awake() override;

private:
    BaseGameController* Controller();
    void SetBanner(CategoryType category);
    void AnimateBanner();
    void ShowPremium();

    ControllerLookup controller_;
};

} // namespace Tavo::Ludara
