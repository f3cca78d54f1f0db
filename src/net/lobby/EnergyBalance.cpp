/*
 * Picks the balance to show from the server's figure and the pending match cost.
 */
#include "net/lobby/EnergyBalance.h"

namespace Tavo {

Platform::Json::Decimal BalanceAfterServerCoins(const Platform::Json::Decimal& shown, int matchCost,
                                                bool takenFalsely, const Platform::Json::Decimal& serverCoins) {
    if (!takenFalsely) return serverCoins;
    const Platform::Json::Decimal cost(matchCost);
    if (shown + cost == serverCoins) return shown;
    // Cost 10, server 100, shown 95: 105 differs from 100, so 90.
    return serverCoins - cost;
}

} // namespace Tavo
