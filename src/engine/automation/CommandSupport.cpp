#include "engine/automation/CommandSupport.h"

#include <charconv>
#include <cmath>

#include "engine/automation/Selector.h"
#include "engine/automation/ViewInspector.h"
#include "engine/core/Runtime.h"

namespace Engine::Automation {
namespace {
constexpr double kTimeTolerance = 1e-6;
}

std::optional<double> ParseSigned(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
    const auto value = ParseSigned(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

std::optional<long> ParseCount(const std::string& text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::variant<double, Answer> ParseWithin(const std::vector<std::string>& words, std::size_t from) {
    if (words.size() == from) return 0.0;
    if (words.size() != from + 2 || words[from] != "within") {
        return Answer::Fail("expected nothing or \"within S\" after the selector");
    }
    const auto seconds = ParseSeconds(words[from + 1]);
    if (!seconds) return Answer::Fail("\"" + words[from + 1] + "\" is not a number of seconds");
    return *seconds;
}

Lookup Find(DriverContext& context, const std::string& selectorText) {
    auto parsed = ParseSelector(selectorText);
    if (auto* error = std::get_if<SelectorError>(&parsed)) return {nullptr, Answer::Fail("bad selector: " + error->reason), {}};
    View* view = MatchFirst(context.runtime, std::get<Selector>(parsed), &ViewInspector::OwnText);
    return {view, std::nullopt, view == nullptr ? "no view matches " + Quoted(selectorText) : std::string()};
}

std::optional<std::string> HiddenReason(DriverContext& context, const View& view) {
    if (auto why = ViewInspector::WhyHidden(context.runtime, view)) return Describe(view) + " matched but is hidden: " + *why;
    return std::nullopt;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Describe(const View& view) {
    std::string path = view.name;
    for (const View* p = view.parent(); p != nullptr && p->parent() != nullptr; p = p->parent()) path = p->name + "/" + path;
    return Quoted(path);
}

double Now(const DriverContext& context) { return context.runtime.time().unscaledTime; }

std::optional<Answer> RetriedCheck::Step(DriverContext& context) {
    if (!deadline_) deadline_ = Now(context) + within_;
    std::string why;
    if (auto answer = Check(context, why)) return answer;
    if (Now(context) + kTimeTolerance >= *deadline_) return Answer::Fail(why);
    return std::nullopt;
}

} // namespace Engine::Automation
