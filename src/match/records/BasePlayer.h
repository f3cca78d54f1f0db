#pragma once
// What every participant of a match has. Inside a match a player is identified by idTavo alone:
// online the account number on the maker's platform, on one device the seat number 0, 1, 2, …

#include <memory>
#include <string>

#include "match/records/MatchColor.h"

namespace Engine {
class Sprite;
}

namespace Tavo::Ludara {

class BasePlayer {
public:
    virtual ~BasePlayer() = default;

    std::string name;
    MatchColor color;
    int score = 0;  // final score of an online match; 0 until then
    int idTavo = 0;
    // Null until its download completes; views fall back to the default figure in `color`.
    std::shared_ptr<const Engine::Sprite> avatar;
    int level = 0;
};

} // namespace Tavo::Ludara
