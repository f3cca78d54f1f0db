#pragma once
// What a sign-up must satisfy, checked on the server whatever the client checked: a nickname of
// 3 to 16 letters (accented ones included), digits, "_" and "."; an e-mail of the sign-up
// form's pattern; a password of 6 to 128 characters. Texts must be valid UTF-8 without control
// characters. Each check returns the player's message (Portuguese), empty when it passes.

#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

// The nickname as stored: composed (NFC), so "é" typed in two code points is one letter.
std::string ComposedNickname(std::string_view nickname);

// Nicknames that differ only in case or accents share a key ("joão", "JOAO"); the key is what
// must be unique.
std::string NicknameKey(std::string_view composedNickname);

std::string NicknameProblem(std::string_view composedNickname);
std::string EmailProblem(std::string_view email);
std::string PasswordProblem(std::string_view password);

} // namespace Tavo::Ludara::Server
