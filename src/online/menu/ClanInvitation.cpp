/*
 * Puts a clan invitation to the player as a two-button popup and sends the chosen answer to the
 * web API. Each answer comes back through a callback that reduces the text to a code and passes it
 * to Finish, the common end of both paths. Code 0 is success, and other codes open an error popup.
 */
#include "online/menu/ClanInvitation.h"

#include "app/globals/Globals.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "engine/core/Runtime.h"
#include "online/menu/Header.h"
#include "online/menu/ScreenMainMenu.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"
#include "net/webapi/ServerManager.h"
#include "social/records/ClaMemberApprovalRequest.h"
#include "social/records/ClanRequest.h"
#include "social/records/ClanResponse.h"
#include "social/rules/ClanErrors.h"

namespace Tavo::Ludara::ClanInvitation {
namespace {

void ShowError(int code) {
    PopupMessage* message = PopupMessage::Open();
    if (message == nullptr) return;
    message->Configure(ClanErrors::kTitle, ClanErrors::Text(code), [] { PopupManager::instance().ClosePopup(false); });
}

// The answer's code: an empty or unreadable answer counts as the internal error.
int CodeOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 1;
    auto read = Platform::Json::FromJson<ClanResponse>(*text);
    // Text that does not parse as a ClanResponse gives 1, the same as no answer, so it can never
    // pass for the success code 0.
    return read ? read->Code : 1;
}

// The question closes first, so that an error popup opened next stands alone.
void Finish(int code, const std::function<void()>& onSuccess) {
    // The pending invitation is forgotten whatever the code, so a failed answer clears it too.
    Globals::playerClanPendent.reset();
    PopupManager::instance().ClosePopup(false);
    if (code != 0) ShowError(code);
    else if (onSuccess) onSuccess();
}

void Accept(const UsuarioCla& invitation) {
    ClaMemberApprovalRequest request;
    request.Id = invitation.Id;
    request.IdParticipante = Globals::playerId;
    request.IsApproved = true;
    // The invitation is captured by value because the answer arrives after Accept has returned,
    // when the reference may no longer be valid.
    ServerManager::instance().AnswerClanMember(request, [invitation](std::optional<std::string> text) {
        Platform::Log::Info("AnswerClanMember: " + text.value_or(""));
        Finish(CodeOf(text), [invitation] {
            // The clan has to be stored before the header is refreshed, since UpdateClanButton
            // reads it from Globals. The header is looked up only now because it may have gone
            // while the request was running.
            Globals::playerClan = Globals::ClanOf(invitation);
            if (Header* header = Engine::Runtime::Current().FindObjectOfType<Header>()) header->UpdateClanButton();
        });
    });
}

// Declining is sent as the removal of this player from the inviting clan.
void Decline(const UsuarioCla& invitation) {
    ClanRequest request;
    request.IdClan = invitation.Id;
    request.IdMember = Globals::playerId;
    ServerManager::instance().KickClanMember(request, [](std::optional<std::string> text) {
        Platform::Log::Info("KickClanMember: " + text.value_or(""));
        // There is nothing to do on success: the player's clan is not touched and the header needs
        // no refresh.
        Finish(CodeOf(text), nullptr);
    });
}

} // namespace

void Ask(const UsuarioCla& invitation) {
    PopupMessage* message = PopupMessage::Open();
    if (message == nullptr) return;
    message->Configure(ScreenMainMenu::kInvitationTitle, ScreenMainMenu::InvitationText(invitation.Nome),
                       [invitation] { Accept(invitation); }, [invitation] { Decline(invitation); });
}

} // namespace Tavo::Ludara::ClanInvitation
