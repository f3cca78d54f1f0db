#pragma once
// The wrong-answer popup, which also announces a passed turn (the empty answer) and a turn lost
// to the clock (the server's "[TIMEOUT]" mark); its title says which.

#include <string>

#include "match/answer/AnswerPopup.h"

namespace Tavo::Ludara {

class PopupWrongAnswer : public AnswerPopup {
public:
    static constexpr const char* kTimeoutMark = "[TIMEOUT]";
    static constexpr const char* kTitleTimeout = "TEMPO ESGOTADO";
    static constexpr const char* kLineTimeout = "O jogador perdeu o turno";
    static constexpr const char* kTitlePass = "PASSOU A VEZ";
    static constexpr const char* kLinePass = "O jogador passou a vez";
    static constexpr const char* kTitleWrong = "RESPOSTA ERRADA";

    // Set in the template.
    Engine::Weak<Engine::Text> title;

protected:
    void FillAnswer(const std::string& answer) override;
};

} // namespace Tavo::Ludara
