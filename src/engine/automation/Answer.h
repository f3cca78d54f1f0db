#pragma once
// The one line an automation command answers: "ok", "ok <value>" or "fail: <why>".

#include <string>

namespace Engine::Automation {

struct Answer {
    bool ok = true;
    std::string text;

    static Answer Ok(std::string value = {}) { return {true, std::move(value)}; }
    static Answer Fail(std::string why) { return {false, std::move(why)}; }
    std::string Line() const { return ok ? (text.empty() ? "ok" : "ok " + text) : "fail: " + text; }
};

} // namespace Engine::Automation
