#pragma once
// What the lobby needs of the accounts' energy: whether an account can pay for a match and the
// payment itself. The program answers it from the account database; the lobby knows only this.

#include <cstdint>
#include <optional>

namespace Tavo::Ludara::Server {

class MatchWallet {
public:
    virtual ~MatchWallet() = default;
    // Whether the account's balance covers one match (false for an unknown account).
    virtual bool CanPay(std::int64_t accountId) = 0;
    // Takes one match's cost; the new balance, or none (and nothing taken) when it is short.
    virtual std::optional<std::int64_t> Pay(std::int64_t accountId) = 0;
};

} // namespace Tavo::Ludara::Server
