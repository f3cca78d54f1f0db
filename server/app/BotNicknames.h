#pragma once
// The nicknames bot accounts take: nicknames Brazilian players commonly use, each valid by the
// sign-up rules and unique ignoring case and accents. Past the end of the list the names come
// round again with a number ("Juninho2").

#include <cstddef>
#include <string>

namespace Tavo::Ludara::Server {

std::size_t BotNicknameCount();

// The n-th nickname (from 0) of the endless sequence.
std::string BotNickname(std::size_t n);

} // namespace Tavo::Ludara::Server
