#pragma once
// The one line an automation command answers: "ok", "ok <value>" or "fail: <why>". A text that
// holds line breaks (a two-line message, say) shows them as \n and \r, so an answer is always
// exactly one line.

#include <string>

namespace Engine::Automation {

// The text with its line breaks written as \n and \r.
inline std::string OnOneLine(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

struct Answer {
    bool ok = true;
    std::string text;

    static Answer Ok(std::string value = {}) { return {true, std::move(value)}; }
    static Answer Fail(std::string why) { return {false, std::move(why)}; }
    std::string Line() const {
        const std::string shown = OnOneLine(text);
        return ok ? (shown.empty() ? "ok" : "ok " + shown) : "fail: " + shown;
    }
};

} // namespace Engine::Automation
