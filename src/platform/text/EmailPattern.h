#pragma once
// The check that the sign-up and password-change forms apply to a typed e-mail address before
// anything is sent. It is deliberately loose (the server has the final word): a local part of
// word characters, dots and hyphens; then "@" and either dot-terminated labels ending in a label
// of 2 to 4 ASCII letters or 1 to 3 digits, or a bracketed numeric address.

#include <string_view>

namespace Platform::Text {

class EmailPattern {
public:
    // The regular expression as the forms define it. In both bracket expressions the hyphen after
    // \w is a literal hyphen; \w is a word character of any script (letters, digits, underscore).
    static constexpr std::string_view kPattern =
        R"(^([\w-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";

    // True when the whole text matches. A trailing line break is not forgiven: the address is
    // sent exactly as typed, so it must be an address as a whole.
    static bool Matches(std::string_view text);
};

} // namespace Platform::Text
