/*
 * Maps a command name to a small function that unpacks the response and calls the controller. Find
 * looks the command up in a table built on first use, and its caller then runs the row with a
 * controller that must exist. Short rows are written in the table itself, while those with a
 * choice to make, such as right or wrong guess, have their own functions.
 */
#include "online/match/MatchResponses.h"

#include <vector>

#include "online/match/GameController.h"

namespace Tavo::Ludara::MatchResponses {
namespace {

// An entry without "id" is left out, one without "pts" scores 0, and if a number appears twice the
// later entry wins.
std::map<int, int> ScoresOf(const std::vector<Wire::Object>& entries) {
    std::map<int, int> scores;
    for (const Wire::Object& entry : entries) {
        if (auto id = entry.GetInt("id")) scores[*id] = entry.GetInt("pts").value_or(0);
    }
    return scores;
}

void OnGuess(GameController& controller, const Wire::Object& obj) {
    const std::string guess = obj.GetString("g").value_or("");
    // A response without "c" counts as a wrong guess, and "pts" is read only for a correct one.
    if (obj.GetBool("c").value_or(false)) {
        controller.CorrectGuessResponse(guess, obj.GetByte("pts").value_or(0));
    } else {
        controller.WrongGuessResponse(guess);
    }
}

void OnGameOver(GameController& controller, const Wire::Object& obj) {
    const auto entries = obj.GetObjectArray("scores");
    // A missing list is passed on as null, which the controller can tell apart from a list that is
    // present but empty.
    if (!entries) {
        controller.GameOverResponse(nullptr);
        return;
    }
    const std::map<int, int> scores = ScoresOf(*entries);
    // The pointer leads to a local map, so it is valid only during this call.
    controller.GameOverResponse(&scores);
}

// A reconnect's notice naming the local player is the server echoing this client's own return.
void OnOtherReconnect(GameController& controller, const Wire::Object& obj) {
    const int reconnected = obj.GetInt("p").value_or(0);
    const auto& state = GameController::onlineGameState();
    // Without a state or a local player there is nothing to compare with, and the notice is passed
    // on.
    if (state && state->thisPlayer && state->thisPlayer->idTavo == reconnected) return;
    controller.OtherReconnectResponse(reconnected);
}

Table Build() {
    Table table{
        {"h",
         [](GameController& c, const Wire::Object& obj) {
             c.HintResponse(HintOf(obj), static_cast<PowerUpType>(obj.GetInt("put").value_or(0)), obj.GetInt("sht").value_or(-1));
         }},
        {"g", OnGuess},
        {"nt", [](GameController& c, const Wire::Object& obj) { c.NewTurnResponse(obj.GetInt("np").value_or(0)); }},
        {"ty", [](GameController& c, const Wire::Object& obj) { c.TypingResponse(obj.GetString("t").value_or("")); }},
        {"go", OnGameOver},
        {"ud", [](GameController& c, const Wire::Object& obj) { c.PlayerDisconnectedResponse(obj.GetInt("p").value_or(0)); }},
        {"otherReconnect", OnOtherReconnect},
    };
    // Has to be added before the table is returned, because Find keeps it constant from then on.
    AddCardResponses(table);
    return table;
}

} // namespace

Hint HintOf(const Wire::Object& obj) {
    return Hint(obj.GetByte("id").value_or(0), obj.GetString("txt").value_or(""),
                static_cast<HintType>(obj.GetByte("type").value_or(static_cast<std::uint8_t>(HintType::Normal))));
}

const Handler* Find(std::string_view cmd) {
    // Built once and never changed, so the row pointers handed out stay valid. The table's
    // transparent comparison lets the lookup use the string view without making a string.
    static const Table table = Build();
    const auto found = table.find(cmd);
    return found != table.end() ? &found->second : nullptr;
}

} // namespace Tavo::Ludara::MatchResponses
