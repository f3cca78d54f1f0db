#pragma once
// The right-answer popup: the answer that scored and who guessed it. Its title is part of its
// template.

#include "match/answer/AnswerPopup.h"

namespace Tavo::Ludara {

class PopupRightAnswer : public AnswerPopup {
protected:
    void FillAnswer(const std::string& answer) override;
};

} // namespace Tavo::Ludara
