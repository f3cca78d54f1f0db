// Secrets and password hashes: their forms, their randomness and the hash's verification.
#include <gtest/gtest.h>

#include <set>

#include "server/accounts/PasswordHasher.h"
#include "server/accounts/SecretCodes.h"

namespace Tavo::Ludara::Server {
namespace {

// Draws a hundred secrets, checking their form and that none repeats, then tests digests and
// password hashes by how they behave. A digest must be repeatable, whereas two hashes of one
// password must differ and still both verify, because each text carries its own salt and
// parameters.
TEST(SecretCodesTest, SecretsAreFreshAndWellFormed) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string secret = NewSecret();
        EXPECT_TRUE(LooksLikeSecret(secret)) << secret;
        EXPECT_TRUE(seen.insert(secret).second);
    }
    for (const char* junk : {"", "short", "has space in it and is forty-three chars long!", "a/b"}) {
        EXPECT_FALSE(LooksLikeSecret(junk)) << junk;
    }
    EXPECT_EQ(SecretDigest("abc").size(), 32u);
    EXPECT_EQ(SecretDigest("abc"), SecretDigest("abc"));
    EXPECT_NE(SecretDigest("abc"), SecretDigest("abd"));
}

TEST(SecretCodesTest, PasswordHashesAreSaltedArgon2idWithTheirParameters) {
    // A small cost keeps the test quick, and the same three numbers must return in the hash's
    // prefix as m, t and p.
    const PasswordHasher hasher(HashCost{256, 1, 1});
    const std::string first = hasher.Hash("segredo");
    const std::string second = hasher.Hash("segredo");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.rfind("$argon2id$v=19$m=256,t=1,p=1$", 0), 0u) << first;
    EXPECT_NE(first, second) << "each hash has its own salt";
    EXPECT_EQ(first.find("segredo"), std::string::npos);
    EXPECT_TRUE(PasswordHasher::Verify(first, "segredo"));
    EXPECT_TRUE(PasswordHasher::Verify(second, "segredo"));
    EXPECT_FALSE(PasswordHasher::Verify(first, "Segredo"));
    // Text that is no hash must be refused even when it equals the password.
    EXPECT_FALSE(PasswordHasher::Verify("segredo", "segredo"));
    EXPECT_FALSE(PasswordHasher::Verify("$argon2i$v=19$m=256,t=1,p=1$c2FsdHNhbHQ$AAAA", "segredo"));
}

} // namespace
} // namespace Tavo::Ludara::Server
