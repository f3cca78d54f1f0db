#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/rules/LoginRules.h"

namespace {

using namespace Tavo::Ludara;

TEST(LoginRulesTest, APasswordNeedsMoreThanFiveCharacters) {
    EXPECT_FALSE(LoginRules::IsValidPassword(""));
    EXPECT_FALSE(LoginRules::IsValidPassword("12345"));
    EXPECT_TRUE(LoginRules::IsValidPassword("123456"));
    EXPECT_FALSE(LoginRules::IsValidPassword("senhá")) << "five characters in six bytes";
    EXPECT_TRUE(LoginRules::IsValidPassword("senhaç"));
}

TEST(LoginRulesTest, EmailPatternOfTheForms) {
    const struct {
        const char* email;
        bool valid;
    } cases[] = {
        {"ana.maria-s@mail.example.com", true},
        {"ana@localhost", false},
        {"ana@mail.c", false},
        {"ana@mail.abcde", false},
        {"ana@[10.0.0.1]", true},
        {"ana@mail.com]", true},
        {"", false},
        {"ana@mail.com\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LoginRules::IsValidEmail(c.email), c.valid) << c.email;
}

TEST(LoginRulesTest, TheLaunchAddressCarriesTokensInItsQuery) {
    using Tokens = std::vector<std::string>;
    const struct {
        const char* address;
        Tokens tokens;
    } cases[] = {
        {"ludara://login?lang=pt&access_token=abc123", {"abc123"}},
        {"https://jogo.example/?access_token=abc?access_token=ignored", {"abc"}},
        {"https://jogo.example/?access_token=", {}},
        {"https://jogo.example/access_token=abc", {}},
        {"", {}},
        {"x://y?access_token=a&access_token=b", {"a", "b"}},
        // The piece loses its first 13 characters, wherever the key stands in it.
        {"x://y?xaccess_token=abc", {"=abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LoginRules::LaunchTokens(c.address), c.tokens) << c.address;
}

TEST(LoginRulesTest, RefusalsAboutTheNicknameAreToldApart) {
    EXPECT_TRUE(LoginRules::MentionsNickname("Apelido já está em uso", true));
    EXPECT_FALSE(LoginRules::MentionsNickname("Apelido já está em uso", false));
    EXPECT_TRUE(LoginRules::MentionsNickname("este apelido já existe", false));
    EXPECT_FALSE(LoginRules::MentionsNickname("E-mail já cadastrado", true));
}

TEST(LoginRulesTest, MessagesNameTheEmail) {
    EXPECT_EQ(LoginRules::WithEmail("PARA\nXXXxxxXXXxxxXXX\nOK XXXxxxXXXxxxXXX", "a@b.com"), "PARA\na@b.com\nOK a@b.com");
    EXPECT_EQ(LoginRules::WithEmail("XXXxxxXXXxxxXXX", "XXXxxxXXXxxxXXX!"), "XXXxxxXXXxxxXXX!") << "no loop on an address that holds the marker";
}

} // namespace
