/*
 * Appends coloured lines as child rows of its own view and drops the oldest ones once the text
 * outgrows maxSize. size_ is a running total, so Append and DropFirstLine must count a line in the
 * same way.
 */
#include "online/chat/ChatRoll.h"

#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "ui/Label.h"

namespace Tavo::Ludara {
namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so "você" counts 4 although it takes 5 bytes.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char byte : text) count += (byte & 0xC0u) != 0x80u;
    return count;
}

} // namespace

void ChatRoll::Append(const std::string& line, Engine::Color color, bool bold) {
    Engine::View& row = view().CreateChild("line");
    row.sizeDelta = {view().RectSize().x, fontSize * 1.3f};
    Engine::Text& text = Ui::AddLabel(row, line,
                                      Ui::Typed({.fontSize = fontSize, .bold = bold, .alignH = Engine::TextAlignH::Left,
                                                 .alignV = Engine::TextAlignV::Top, .color = color}));
    lines_.emplace_back(text);
    // The extra one is the line break that Text() adds. A line of 2000 characters counts 2001, so
    // at a limit of 2000 it is dropped too.
    size_ += CodePoints(line) + 1;
    while (size_ > maxSize && !lines_.empty()) DropFirstLine();
}

void ChatRoll::DropFirstLine() {
    if (Engine::Text* first = lines_.front().Get()) {
        size_ -= CodePoints(first->text) + 1;
        // Out of the layout at once; the view itself goes at the end of the frame.
        first->view().SetActive(false);
        Engine::Destroy(first->view());
    }
    lines_.pop_front();
}

std::string ChatRoll::Text() const {
    std::string all;
    for (const auto& line : lines_) {
        if (const Engine::Text* text = line.Get()) all += text->text + "\n";
    }
    return all;
}

} // namespace Tavo::Ludara
