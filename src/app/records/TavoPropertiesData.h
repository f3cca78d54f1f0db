#pragma once
// The client properties shipped with the application (assets/Tavo/TavoPropertiesData.json):
// the version endpoint's base address and a few colours.

#include <string>
#include <tuple>

#include "app/records/Color32.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct TavoPropertiesData {
    std::string VERSION_CONTROLLER_URL;
    Color32 DAILY_BONUS_FRONT_DAY_COLOR;
    Color32 DAILY_BONUS_BACK_DAY_COLOR;
    Color32 DAILY_BONUS_CURRENT_DAY_COLOR;
    Color32 RANKING_SELF_COLOR;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(TavoPropertiesData, VERSION_CONTROLLER_URL),
                          LUDARA_JSON_FIELD(TavoPropertiesData, DAILY_BONUS_FRONT_DAY_COLOR),
                          LUDARA_JSON_FIELD(TavoPropertiesData, DAILY_BONUS_BACK_DAY_COLOR),
                          LUDARA_JSON_FIELD(TavoPropertiesData, DAILY_BONUS_CURRENT_DAY_COLOR),
                          LUDARA_JSON_FIELD(TavoPropertiesData, RANKING_SELF_COLOR)};
    }
};

} // namespace Tavo::Ludara
