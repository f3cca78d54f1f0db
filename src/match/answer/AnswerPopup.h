#pragma once
// What the right-answer and the wrong-answer popups share: after a guess they come in over the
// match screen (dimming layer, pulsing circle, the popup fading and growing in) with the answer
// and the guesser's name, colour and avatar, and go out again when the turn changes. They are
// views of the match scene that the controller shows, fills and hides, not managed popups.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

class CircleAlphaAlert;
class Player;

class AnswerPopup : public Engine::Component {
public:
    static constexpr float kDimAlpha = 180.0f / 255.0f;
    static constexpr float kDimSeconds = 0.5f;
    static constexpr float kShowFadeSeconds = 0.8f;
    static constexpr float kShowScaleSeconds = 1.0f;
    static constexpr float kHideScaleSeconds = 0.5f;
    static constexpr float kHideFadeSeconds = 0.4f;

    // Set in the template.
    Engine::Weak<Engine::Text> textAnswer;
    Engine::Weak<Engine::Text> textPlayerName;
    Engine::Weak<Engine::Image> imagePlayerAvatar;
    Engine::Weak<Engine::Graphic> imagePlayerColor;
    Engine::Weak<CircleAlphaAlert> circleAlpha;
    Engine::Weak<Engine::Image> alphaBg;
    // The popup itself, with its own alpha group; it scales and fades, the dimming layer not.
    Engine::Weak<Engine::View> popup;
    // The default figure, tinted with the player's colour while there is no avatar picture.
    Engine::Weak<Engine::Text> bonecoDefault;

    void Show();
    void Hide();
    // Fills the popup in its first step and ends in the next frame; start it on this component.
    Engine::Routine Configure(std::string answer, std::shared_ptr<const Player> player);
    // Shown and not being taken out.
    bool isShowing() const { return isShowing_; }

protected:
    // The popup's own texts for this answer (the answer line, and a title where there is one).
    virtual void FillAnswer(const std::string& answer) = 0;

private:
    void FillPlayer(const Player& player);
    void StopAnimations();

    bool isShowing_ = false;
};

} // namespace Tavo::Ludara
