#pragma once
// The mutations the corpus replay tests apply to their seeds: the ones a fuzzer tries first,
// so that what it once found (or would find) shows up in every run of the suite.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>

#include "platform/nrbf/StreamBytes.h"

namespace NrbfTest {

// One of the mutations a fuzzer tries first: a changed byte, a boundary value over a length or
// an id, a cut, a repeated or a dropped run of bytes.
inline Bytes Mutate(Bytes bytes, std::mt19937& random) {
    if (bytes.empty()) return bytes;
    const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    static constexpr std::int32_t kBoundaries[] = {0, 1, -1, 255, 256, 0x7FFFFFFF, INT32_MIN, 1 << 20};
    switch (random() % 6) {
    case 0: bytes[at(bytes.size())] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
    case 1: bytes[at(bytes.size())] = static_cast<std::uint8_t>(random() % 2 ? 0xFF : random() % 24); break;
    case 2: {
        const Bytes boundary = NrbfTest::I32(kBoundaries[random() % std::size(kBoundaries)]);
        const std::size_t start = at(bytes.size());
        for (std::size_t i = 0; i < 4 && start + i < bytes.size(); ++i) bytes[start + i] = boundary[i];
        break;
    }
    case 3: bytes.resize(at(bytes.size())); break;
    case 4: {
        const std::size_t start = at(bytes.size());
        const std::size_t length = std::min<std::size_t>(1 + random() % 16, bytes.size() - start);
        const Bytes run(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                        bytes.begin() + static_cast<std::ptrdiff_t>(start + length));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(start), run.begin(), run.end());
        break;
    }
    default: {
        const std::size_t start = at(bytes.size());
        const std::size_t length = std::min<std::size_t>(1 + random() % 16, bytes.size() - start);
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                    bytes.begin() + static_cast<std::ptrdiff_t>(start + length));
        break;
    }
    }
    return bytes;
}

} // namespace NrbfTest
