// The sign-up checks as tables of accepted and refused texts, and the nickname key that makes
// case and accent variants collide.
#include <gtest/gtest.h>

#include "server/accounts/SignUpRules.h"

namespace Tavo::Ludara::Server {
namespace {

// Feeds accepted and refused texts to check functions that answer with an empty string when all is
// well and with a message otherwise. Nicknames pass through ComposedNickname first, so that an
// accent typed as a separate mark is judged like the single letter, and NicknameKey then maps
// spelling variants to one value.
TEST(SignUpRulesTest, Nicknames) {
    // The tables pin the length limits: 3 and 16 letters pass here, while 2 and 17 are refused
    // below.
    for (const char* good : {"ana", "João.Silva_1", "çaça", "abcdefghijklmnop", "a.b"}) {
        EXPECT_EQ(NicknameProblem(ComposedNickname(good)), "") << good;
    }
    const std::string decomposed = "Jo\x61\xcc\x83o"; // "ã" as "a" and a combining tilde
    EXPECT_EQ(NicknameProblem(ComposedNickname(decomposed)), "");
    // The last three cases are an encoded surrogate and a stray 0xff byte, both invalid UTF-8, and
    // an emoji, which is valid UTF-8 but still refused.
    for (const char* bad : {"ab", "abcdefghijklmnopq", "ana maria", "ana-maria", "ana\n", "<b>x</b>", "ana\x01",
                            "\xed\xa0\x80xx", "ab\xff", "emoji\xf0\x9f\x98\x80"}) {
        const std::string problem = NicknameProblem(ComposedNickname(bad));
        EXPECT_NE(problem, "") << bad;
        EXPECT_NE(problem.find("apelido"), std::string::npos) << "the client tells nickname problems by this word";
    }
}

TEST(SignUpRulesTest, CaseAndAccentVariantsShareAKey) {
    const std::string key = NicknameKey(ComposedNickname("joão"));
    for (const char* variant : {"JOAO", "João", "joao", "JOÃO", "Jo\x61\xcc\x83o"}) {
        EXPECT_EQ(NicknameKey(ComposedNickname(variant)), key) << variant;
    }
    EXPECT_NE(NicknameKey(ComposedNickname("joana")), key);
}

TEST(SignUpRulesTest, EmailsFollowTheFormsPattern) {
    for (const char* good : {"ana@example.com", "a.b-c@mail.example.org", "x@[10.0.0.1]"}) {
        EXPECT_EQ(EmailProblem(good), "") << good;
    }
    // The ending after the last dot is tested on both sides: one letter and five letters fail,
    // where "com" and "org" pass.
    for (const char* bad : {"", "ana", "ana@example", "ana@example.c", "ana@example.comma", "ana@exa mple.com",
                            "ana@example.com\r\nBcc: x@y.com"}) {
        EXPECT_NE(EmailProblem(bad), "") << bad;
    }
    // The address has 262 characters and is otherwise well formed, so its length is what must
    // refuse it.
    EXPECT_NE(EmailProblem(std::string(250, 'a') + "@example.com"), "");
}

TEST(SignUpRulesTest, Passwords) {
    EXPECT_EQ(PasswordProblem("123456"), "");
    EXPECT_EQ(PasswordProblem("çãõéíú"), "") << "six characters in twelve bytes";
    EXPECT_NE(PasswordProblem("12345"), "");
    EXPECT_NE(PasswordProblem("ãõéíú"), "") << "five characters in ten bytes";
    EXPECT_NE(PasswordProblem(std::string(129, 'x')), "");
    EXPECT_NE(PasswordProblem("123456\x01"), "");
    // 0xc3 opens a two-byte character that never completes; without it the six digits would pass.
    EXPECT_NE(PasswordProblem("123456\xc3"), "");
}

} // namespace
} // namespace Tavo::Ludara::Server
