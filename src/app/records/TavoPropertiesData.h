#pragma once
// The client properties shipped with the application (assets/Tavo/TavoPropertiesData.json):
// the version endpoint's base address and a few colours (daily-bonus days, the player's own
// ranking row, and the profile popup's tabs when on and off).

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
    Color32 COLOR_TAB_ON;
    Color32 COLOR_TAB_OFF;
    Color32 COLOR_TEXT_ON;
    Color32 COLOR_TEXT_OFF;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(TavoPropertiesData, VERSION_CONTROLLER_URL),
                          LUDARA_JSON_FIELD(TavoPropertiesData, DAILY_BONUS_FRONT_DAY_COLOR),
                          LUDARA_JSON_FIELD(TavoPropertiesData, DAILY_BONUS_BACK_DAY_COLOR),
                          LUDARA_JSON_FIELD(TavoPropertiesData, DAILY_BONUS_CURRENT_DAY_COLOR),
                          LUDARA_JSON_FIELD(TavoPropertiesData, RANKING_SELF_COLOR),
                          LUDARA_JSON_FIELD(TavoPropertiesData, COLOR_TAB_ON),
                          LUDARA_JSON_FIELD(TavoPropertiesData, COLOR_TAB_OFF),
                          LUDARA_JSON_FIELD(TavoPropertiesData, COLOR_TEXT_ON),
                          LUDARA_JSON_FIELD(TavoPropertiesData, COLOR_TEXT_OFF)};
    }
};

} // namespace Tavo::Ludara
