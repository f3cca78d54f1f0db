/*
 * Hashes passwords with Argon2id and verifies them against the encoded text, which carries its own
 * salt and cost; that is why Verify is static and needs no HashCost.
 */
#include "server/accounts/PasswordHasher.h"

#include <argon2.h>

#include <stdexcept>
#include <vector>

#include "server/accounts/SecretCodes.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

} // namespace

std::string PasswordHasher::Hash(std::string_view password) const {
    const std::string salt = RandomBytes(kSaltBytes);
    // The length includes the terminating NUL, so the buffer fits the C string that Argon2 writes
    // and the return below reads up to that NUL.
    const std::size_t length =
        argon2_encodedlen(cost_.passes, cost_.memoryKib, cost_.lanes, kSaltBytes, kDigestBytes, Argon2_id);
    std::vector<char> encoded(length);
    const int result = argon2id_hash_encoded(cost_.passes, cost_.memoryKib, cost_.lanes, password.data(),
                                             password.size(), salt.data(), salt.size(), kDigestBytes, encoded.data(),
                                             encoded.size());
    if (result != ARGON2_OK) throw std::runtime_error(std::string("argon2: ") + argon2_error_message(result));
    return std::string(encoded.data());
}

bool PasswordHasher::Verify(std::string_view encoded, std::string_view password) {
    if (encoded.rfind("$argon2id$", 0) != 0) return false;
    // A string_view need not end in a NUL, which the C function relies on to find the end.
    const std::string terminated(encoded);
    return argon2id_verify(terminated.c_str(), password.data(), password.size()) == ARGON2_OK;
}

} // namespace Tavo::Ludara::Server
