#pragma once
// A notice in the middle of a screen that says why the screen has nothing else to offer: a
// panel with a title, a message and one button (the view "OnClickBt") that leads on.

#include <string>

namespace Engine {
class View;
}

namespace Tavo::Ludara::Ui {

struct NoticeViews {
    Engine::View& panel;
    Engine::View& button;
};

NoticeViews Notice(Engine::View& parent, const std::string& name, const std::string& title, const std::string& message,
                   const std::string& buttonCaption);

} // namespace Tavo::Ludara::Ui
