#pragma once
// The card's answer when nobody guessed it: once the last hint of a card is spent, the popup comes
// in like the answer popups and stays as long, saying what the card was before the next one.

#include <string>

#include "match/answer/AnswerPopup.h"

namespace Tavo::Ludara {

class PopupNoWinner : public AnswerPopup {
public:
    // Followed by the answer as the card stores it.
    static constexpr const char* kLead = "NINGUÉM ACERTOU — ERA ";

protected:
    void FillAnswer(const std::string& answer) override;
};

} // namespace Tavo::Ludara
