#pragma once
// The secrets the server hands out (session tokens and the codes of e-mailed links): 256 bits
// from the system's secure source, written as URL-safe base64 so they travel in headers and
// links unchanged. Only their SHA-256 digest is stored, so a copy of the database opens nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

// Bytes from getrandom(2); throws std::runtime_error when the source fails.
std::string RandomBytes(std::size_t count);

// A new secret: 32 random bytes as 43 characters of base64url without padding.
std::string NewSecret();

// Whether the text has the form of a secret (so junk never reaches the database).
bool LooksLikeSecret(std::string_view text);

// The SHA-256 digest (32 raw bytes) under which a secret is stored.
std::string SecretDigest(std::string_view secret);

} // namespace Tavo::Ludara::Server
