#pragma once
// One event reported to the analytics service, as the client queues it and as the web API's
// "analytics/" endpoint receives it (a JSON list of these). A design event has a name (parts
// separated by ":") and a value; a progression event has a status and up to two progression
// names, with an optional score.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct AnalyticsEvent {
    static constexpr const char* kDesign = "design";
    static constexpr const char* kProgression = "progression";

    std::string kind;
    // The design event's name, or the progression's status ("Complete", ...).
    std::string name;
    double value = 0;
    std::string progression01;
    std::string progression02;
    std::optional<int> score;
    // When the event happened, in milliseconds since 1970 (UTC), so a late batch keeps its times.
    std::int64_t time = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(AnalyticsEvent, kind),          LUDARA_JSON_FIELD(AnalyticsEvent, name),
                          LUDARA_JSON_FIELD(AnalyticsEvent, value),         LUDARA_JSON_FIELD(AnalyticsEvent, progression01),
                          LUDARA_JSON_FIELD(AnalyticsEvent, progression02), LUDARA_JSON_FIELD(AnalyticsEvent, score),
                          LUDARA_JSON_FIELD(AnalyticsEvent, time)};
    }
};

} // namespace Tavo::Ludara
