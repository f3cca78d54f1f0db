#pragma once
// The login answer's configuration (the match cost, the energy cap, the daily-bonus table, the
// level table, the rank names, the avatars on offer and the picture addresses), built from the
// numbers in GameEconomy and this server's base address.

#include <cstdint>
#include <string>

#include "app/records/Config.h"
#include "app/records/Nivel.h"

namespace Tavo::Ludara::Server {

// base: this server's public base address, ending in "/"; pictures live below it.
Config MakeGameConfig(const std::string& base);

// The level record of a number of points.
Nivel LevelFor(std::int64_t points);

} // namespace Tavo::Ludara::Server
