#pragma once
// One roll of the chat panel (the chat or the match log): a column of lines, each drawn exactly
// as given. Player names and messages land here, so no line is ever read as markup; the colour
// of a sender's name is the line's own colour instead of a tag inside its text. The roll keeps at
// most maxSize characters, losing whole lines from the top.

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

class ChatRoll : public Engine::Component {
public:
    std::size_t maxSize = 2000;
    float fontSize = 28;

    void Append(const std::string& line, Engine::Color color, bool bold = false);
    // The lines as shown, each followed by a line break.
    std::string Text() const;
    // Characters (code points) of Text().
    std::size_t Size() const { return size_; }

private:
    void DropFirstLine();

    std::deque<Engine::Weak<Engine::Text>> lines_;
    std::size_t size_ = 0;
};

} // namespace Tavo::Ludara
