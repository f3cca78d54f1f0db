#include "match/answer/PopupRightAnswer.h"

namespace Tavo::Ludara {

void PopupRightAnswer::FillAnswer(const std::string& answer) {
    if (auto* line = textAnswer.Get()) line->text = answer;
}

} // namespace Tavo::Ludara
