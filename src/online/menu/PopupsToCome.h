#pragma once
// The menu's entries to popups and panels that are not part of this client yet: they log that
// the template is not built instead of opening nothing.

#include <string_view>

namespace Tavo::Ludara {

// Whether the template is registered; logs it when not.
bool TemplateIsBuilt(std::string_view templateName);
// Opens the popup through the popup manager when its template is built.
void OpenPopupIfBuilt(std::string_view popupName);

} // namespace Tavo::Ludara
