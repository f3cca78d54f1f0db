#pragma once
// A screen's title: large bold capitals near the top with the orange rule under them.

#include <string>

namespace Engine {
class View;
}

namespace Tavo::Ludara::Ui {

// The views "Title" and "TitleRule" on `parent`; the title is `width` canvas units wide.
void ScreenTitle(Engine::View& parent, const std::string& text, float width);

} // namespace Tavo::Ludara::Ui
