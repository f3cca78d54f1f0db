#include "match/answer/PopupNoWinner.h"

namespace Tavo::Ludara {

void PopupNoWinner::FillAnswer(const std::string& answer) {
    if (auto* line = textAnswer.Get()) line->text = kLead + answer;
}

} // namespace Tavo::Ludara
