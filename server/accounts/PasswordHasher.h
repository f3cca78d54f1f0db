#pragma once
// Passwords as Argon2id hashes: a fresh 16-byte salt from the system's secure source for every
// hash, and the encoded form ("$argon2id$v=19$m=...,t=...,p=...$salt$digest") keeps the
// parameters with the hash, so raising them later still verifies the older hashes.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

struct HashCost {
    // Memory in KiB, passes over it, lanes.
    std::uint32_t memoryKib = 64 * 1024;
    std::uint32_t passes = 3;
    std::uint32_t lanes = 1;
};

class PasswordHasher {
public:
    explicit PasswordHasher(HashCost cost = {}) : cost_(cost) {}

    // Throws std::runtime_error when Argon2 refuses (out of memory).
    std::string Hash(std::string_view password) const;
    // False for a wrong password and for anything that is not an Argon2id hash.
    static bool Verify(std::string_view encoded, std::string_view password);

private:
    HashCost cost_;
};

} // namespace Tavo::Ludara::Server
