#pragma once
// The question to a player whom a clan has invited: Yes joins the clan, No declines. The popup
// stays open until the web API has answered; an error code is shown with the clan error texts.

#include "account/records/UsuarioCla.h"

namespace Tavo::Ludara::ClanInvitation {

void Ask(const UsuarioCla& invitation);

} // namespace Tavo::Ludara::ClanInvitation
