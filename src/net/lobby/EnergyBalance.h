#pragma once
// The energy rule: the main menu takes a match's cost from the shown balance before the server
// does (hasTakenCoinsFalsely), so while that flag is set the shown balance is the server's minus
// one match cost, and a "coins" update that already matches it changes nothing.

#include "platform/json/Decimal.h"

namespace Tavo {

// The balance to show after the server reported `serverCoins`.
Platform::Json::Decimal BalanceAfterServerCoins(const Platform::Json::Decimal& shown, int matchCost,
                                                bool takenFalsely, const Platform::Json::Decimal& serverCoins);

} // namespace Tavo
