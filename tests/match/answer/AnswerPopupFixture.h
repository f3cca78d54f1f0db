#pragma once
// Both answer popups from their templates on the real presentation layer (off-screen, simulated
// clock), over a plain backdrop, with two players of the match colour table.

#include <memory>
#include <string>

#include "engine/render/PresentationFixture.h"
#include "engine/tween/Tweens.h"
#include "match/answer/AnswerPopupTemplates.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/controller/MatchColors.h"
#include "match/records/Player.h"

namespace AnswerTesting {

using Tavo::Ludara::AnswerPopup;
using Tavo::Ludara::Player;
using Tavo::Ludara::PopupRightAnswer;
using Tavo::Ludara::PopupWrongAnswer;

class AnswerPopupTest : public EngineTesting::PresentationTest {
public:
    static constexpr int kFramesPerSecond = 60;

    std::shared_ptr<Player> ana = MakePlayer(0, "Ana", 2);
    std::shared_ptr<Player> bruno = MakePlayer(1, "Bruno", 5);
    PopupRightAnswer* right = nullptr;
    PopupWrongAnswer* wrong = nullptr;

    AnswerPopupTest() {
        Box("Backdrop", {0, 0}, {4000, 4000}, nullptr, Engine::Color::FromBytes(0, 52, 82));
        Tavo::Ludara::AnswerPopupTemplates::Register(runtime.templates());
        right = runtime.templates().Create(Tavo::Ludara::AnswerPopupTemplates::kRightName)->GetComponent<PopupRightAnswer>();
        wrong = runtime.templates().Create(Tavo::Ludara::AnswerPopupTemplates::kWrongName)->GetComponent<PopupWrongAnswer>();
        Frame();
    }

    static std::shared_ptr<Player> MakePlayer(int seat, const std::string& name, std::size_t colour) {
        return std::make_shared<Player>(seat, name, Player::Colors.at(colour));
    }
    static Engine::Color ColourOf(const std::shared_ptr<Player>& player) { return Tavo::Ludara::ToEngine(player->color); }

    void Seconds(float seconds) { Frame(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

    // Configures as the controllers do: started on the popup, filled at once.
    Engine::RoutineHandle Configure(AnswerPopup& popup, const std::string& answer, std::shared_ptr<Player> player) {
        return popup.StartRoutine(popup.Configure(answer, std::move(player)));
    }

    static Engine::View& Card(const AnswerPopup& popup) { return *popup.popup.Get(); }
    static Engine::View& Dim(const AnswerPopup& popup) { return popup.alphaBg.Get()->view(); }
    static float CardAlpha(const AnswerPopup& popup) { return Card(popup).alphaGroup->alpha; }
};

} // namespace AnswerTesting
