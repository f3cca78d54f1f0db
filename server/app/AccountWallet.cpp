/*
 * Lets matches check and charge an account's balance through the account service, turning a
 * StoreError into a logged refusal.
 */
#include "server/app/AccountWallet.h"

#include <string>

#include "platform/core/Log.h"

namespace Tavo::Ludara::Server {

bool AccountWallet::CanPay(std::int64_t accountId) {
    try {
        return accounts_.CanPayMatch(accountId);
    } catch (const StoreError& failure) {
        Platform::Log::Error(std::string("[AccountWallet] cannot read a balance: ") + failure.what());
        return false;
    }
}

std::optional<std::int64_t> AccountWallet::Pay(std::int64_t accountId) {
    try {
        return accounts_.PayMatch(accountId);
    } catch (const StoreError& failure) {
        Platform::Log::Error(std::string("[AccountWallet] cannot take a match cost: ") + failure.what());
        // A store failure gives no value, so the caller must not treat the match as paid. Other
        // exceptions pass through.
        return std::nullopt;
    }
}

} // namespace Tavo::Ludara::Server
