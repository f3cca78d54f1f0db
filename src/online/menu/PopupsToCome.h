#pragma once
// Opens a popup by its resource name when the client has it; the menu's entries to popups that
// are not part of this client yet log that instead of opening nothing.

#include <string_view>

namespace Tavo::Ludara {

void OpenPopupIfBuilt(std::string_view popupName);

} // namespace Tavo::Ludara
