#pragma once
// The templates of both waiting rooms ("ScreenRoom", "ScreenRoomFriends"): the status text, five
// seats ("PlayerSlotRoom", each with its avatar ring, name, rank and its kind's marks) and the
// buttons, laid out for the main menu's screen area below its header.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

class WaitingRoomTemplates {
public:
    static constexpr int kSeats = 5;

    static void Register(Engine::TemplateRegistry& registry);
    static void BuildRanked(Engine::View& root);
    static void BuildFriends(Engine::View& root);
};

} // namespace Tavo::Ludara
