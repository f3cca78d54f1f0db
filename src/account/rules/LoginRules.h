#pragma once
// The checks and text rules of the login and sign-up forms, apart from their screen so that
// each can be tested on its own: what a valid password and e-mail are, how the launch address
// carries a token, how the server's sign-up refusals are told apart and how messages name the
// player's e-mail address.

#include <string>
#include <string_view>
#include <vector>

namespace Tavo::Ludara::LoginRules {

// Stands in the messages for the player's e-mail address.
inline constexpr std::string_view MARKER_TEXT = "XXXxxxXXXxxxXXX";

// More than 5 characters (not bytes: "senhá" is five).
bool IsValidPassword(std::string_view password);

// Not empty and matching the forms' e-mail pattern.
bool IsValidEmail(std::string_view email);

// The tokens that the launch address carries: the query between the first "?" and the next one
// (or the end), cut at every "&"; each piece that holds "access_token=" gives the piece without
// its first 13 characters, when that is not empty. No "?" gives none.
std::vector<std::string> LaunchTokens(std::string_view address);

// `message` with every marker replaced by `email`.
std::string WithEmail(std::string_view message, std::string_view email);

// Whether a sign-up refusal is about the nickname: "apelido" in any letter case after the
// e-mail sign-up, only in lower case after the social login's nickname form.
bool MentionsNickname(std::string_view message, bool anyLetterCase);

} // namespace Tavo::Ludara::LoginRules
