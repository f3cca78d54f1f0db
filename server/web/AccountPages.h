#pragma once
// The small HTML pages that the e-mailed links open, in Portuguese: the activation's outcome,
// the form that sets a new password, and the password change's outcome. Every text from outside
// is escaped; the pages are never cached and send no referrer (their address holds a code).

#include <string>
#include <string_view>

#include "server/http/HttpExchange.h"

namespace Tavo::Ludara::Server {

HttpAnswer ActivationPage(bool activated, std::string_view nickname);
// message: shown above the form (a refused new password), empty for none.
HttpAnswer PasswordFormPage(std::string_view code, std::string_view message);
HttpAnswer PasswordDonePage();
HttpAnswer LinkExpiredPage();

// Text made safe inside HTML.
std::string EscapeHtml(std::string_view text);

} // namespace Tavo::Ludara::Server
