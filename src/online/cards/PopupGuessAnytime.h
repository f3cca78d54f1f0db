#pragma once
// The popup of an out-of-turn guess: the guesser types into its field (each change goes out as a
// typing update, Enter or the button sends the guess); everybody else watches the text arrive.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "match/records/Player.h"
#include "online/cards/OnlineLink.h"

namespace Tavo::Ludara {

class PopupGuessAnytime : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "PopupGuessAnytime";
    static constexpr const char* kOwnTitle = "Digite seu palpite";
    static constexpr const char* kOtherTitle = " está palpitando.";

    Engine::Weak<Engine::Text> textPlayerName;
    Engine::Weak<Engine::InputField> inputField;
    Engine::Weak<Engine::Text> respostaPassiva;
    Engine::Weak<Engine::Button> buttonConfirm;
    Engine::Weak<Engine::View> textAguarde;

    void Configure(const Player& player);
    void OnClickConfirm();
    void CheckInput();
    void UpdateResposta(const std::string& resposta);

protected:
    void Update() override;

private:
    OnlineLink link_;
};

} // namespace Tavo::Ludara
