/*
 * Makes random secrets, tests their form and computes their digests. NewSecret encodes the output
 * of RandomBytes, and its fixed length is what LooksLikeSecret expects, so kSecretBytes and
 * kSecretChars must change together.
 */
#include "server/accounts/SecretCodes.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace Tavo::Ludara::Server {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kSecretChars = 43;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Base64Url(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        count += 8;
        // At most 4 bits wait from earlier bytes, so count never passes 12; older bits shifted up
        // in the word are masked away.
        while (count >= 6) {
            count -= 6;
            text.push_back(kAlphabet[(bits >> count) & 0x3f]);
        }
    }
    // 32 bytes are 256 bits: 42 full characters take 252, and the last 4 bits, shifted left by 2,
    // make the 43rd.
    if (count > 0) text.push_back(kAlphabet[(bits << (6 - count)) & 0x3f]);
    return text;
}

} // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        // getrandom may deliver fewer bytes than asked, so the loop continues from where it
        // stopped; an interrupted call is simply repeated.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("the system's random source failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string NewSecret() { return Base64Url(RandomBytes(kSecretBytes)); }

bool LooksLikeSecret(std::string_view text) {
    return text.size() == kSecretChars &&
           std::all_of(text.begin(), text.end(), [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

std::string SecretDigest(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return std::string(reinterpret_cast<const char*>(digest), length);
}

} // namespace Tavo::Ludara::Server
