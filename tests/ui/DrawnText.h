#pragma once
// What a label draws, for tests of text that players typed: the visible characters of its laid-out
// lines, and the check that a typed text is drawn as typed (cut with "…" where its box is too
// narrow) and never as what markup would leave of it ("Ana" for "<b>Ana</b>").

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"

namespace UiTesting {

// The visible characters of every line, with a space where a wrap swallowed one.
inline std::string Drawn(const Engine::Text& text) {
    std::string shown;
    const Engine::TextLine* previous = nullptr;
    for (const Engine::TextLine& line : text.Layout()->lines) {
        if (previous != nullptr && line.sourceBegin > previous->sourceEnd) shown += ' ';
        shown += line.text;
        previous = &line;
    }
    return shown;
}

inline void ExpectDrawnAsTyped(const Engine::Text* text, const std::string& typed) {
    ASSERT_NE(text, nullptr);
    std::string shown = Drawn(*text);
    const std::string ellipsis = "\u2026";
    if (shown.ends_with(ellipsis)) shown.resize(shown.size() - ellipsis.size());
    EXPECT_GE(shown.size(), 4u) << "drawn: " << shown;
    EXPECT_TRUE(typed.starts_with(shown)) << "drawn: " << shown;
}

} // namespace UiTesting
