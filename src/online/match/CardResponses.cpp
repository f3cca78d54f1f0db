// The rows of the match responses about power-up cards and special hints.

#include "online/match/GameController.h"
#include "online/match/MatchResponses.h"

namespace Tavo::Ludara::MatchResponses {
namespace {

// A missing key reads as None, so a response without a card needs no special case.
PowerUpType PowerUpOf(const Wire::Object& obj, const char* key) {
    return static_cast<PowerUpType>(obj.GetInt(key).value_or(static_cast<int>(PowerUpType::None)));
}

} // namespace

// Each row ties a server command to a lambda that unpacks its fields and calls one controller
// method. The lambdas capture nothing and get the controller as an argument, so the table does not
// depend on a particular match screen.
void AddCardResponses(Table& table) {
    table.emplace("rc", [](GameController& c, const Wire::Object& obj) { c.RoulletteClickResponse(PowerUpOf(obj, "pu")); });
    // A missing player reads as -1 here and in "shc", but as 0 in the three card rows below.
    table.emplace("sht", [](GameController& c, const Wire::Object& obj) { c.SpecialHintTargetResponse(obj.GetInt("p").value_or(-1)); });
    table.emplace("poweruperror", [](GameController& c, const Wire::Object&) { c.PowerUpErrorResponse(); });
    table.emplace("shc", [](GameController& c, const Wire::Object& obj) {
        c.SpecialHintConfirmResponse(obj.GetInt("p").value_or(-1), PowerUpOf(obj, "put"));
    });
    table.emplace("cq", [](GameController& c, const Wire::Object& obj) { c.CancelQuestionResponse(obj.GetInt("p").value_or(0)); });
    table.emplace("cc", [](GameController& c, const Wire::Object& obj) {
        // The category travels as a byte, unlike the int fields around it.
        c.ChooseCategoryResponse(static_cast<CategoryType>(obj.GetByte("c").value_or(0)), obj.GetInt("p").value_or(0));
    });
    table.emplace("ag", [](GameController& c, const Wire::Object& obj) { c.AnytimeGuessResponse(obj.GetInt("p").value_or(0)); });
    // The out-of-turn guess timed out: a pass.
    table.emplace("agto", [](GameController& c, const Wire::Object&) { c.WrongGuessResponse(""); });
}

} // namespace Tavo::Ludara::MatchResponses
