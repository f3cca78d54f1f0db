#include "match/answer/PopupWrongAnswer.h"

namespace Tavo::Ludara {

void PopupWrongAnswer::FillAnswer(const std::string& answer) {
    std::string heading = kTitleWrong;
    std::string shown = answer;
    if (answer == kTimeoutMark) {
        heading = kTitleTimeout;
        shown = kLineTimeout;
    } else if (answer.empty()) {
        heading = kTitlePass;
        shown = kLinePass;
    }
    if (auto* text = title.Get()) text->text = heading;
    if (auto* line = textAnswer.Get()) line->text = shown;
}

} // namespace Tavo::Ludara
