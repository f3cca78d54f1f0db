// Replays the fuzzer's seed corpus and a fixed set of mutations of it through the frame decoder,
// so that a crash the fuzzer once found (or would find) shows up in every run. Under the
// sanitizers of the suite a memory fault fails the test as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "net/wire/FrameCodec.h"
#include "platform/core/Log.h"

namespace {

using namespace Tavo::Wire;

std::vector<std::string> Seeds() {
    std::vector<std::filesystem::path> paths;
    const auto folder = std::filesystem::path(LUDARA_SOURCE_DIR) / "tests" / "net" / "wire" / "corpus";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".bin") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> seeds;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

// Decodes every frame of the stream; each message must survive a second trip through the codec
// (compared as bytes: a NaN is not equal to itself).
// Returns how many messages came out.
int Exercise(const std::string& bytes) {
    FrameDecoder decoder;
    decoder.Feed(bytes);
    int messages = 0;
    for (;;) {
        auto next = decoder.Next();
        if (const auto* error = std::get_if<DecodeError>(&next)) {
            EXPECT_FALSE(error->reason.empty());
            return messages;
        }
        if (std::holds_alternative<FrameDecoder::NeedMore>(next)) return messages;
        const Object& message = std::get<Object>(next);
        const std::string encoded = EncodePayload(message);
        EXPECT_EQ(EncodePayload(std::get<Object>(DecodePayload(encoded))), encoded);
        message.GetIntArray("k");
        message.GetObject("params");
        ++messages;
    }
}

std::string Mutate(std::string bytes, std::mt19937& random) {
    if (bytes.empty()) return bytes;
    const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    static constexpr unsigned char kBoundaries[] = {0x00, 0x7f, 0x80, 0xc0, 0xc1, 0xdc, 0xdd, 0xde, 0xdf, 0xff};
    switch (random() % 5) {
    case 0: bytes[at(bytes.size())] ^= static_cast<char>(1u << (random() % 8)); break;
    case 1: bytes[at(bytes.size())] = static_cast<char>(kBoundaries[random() % std::size(kBoundaries)]); break;
    case 2: bytes.resize(at(bytes.size())); break;
    case 3: {
        const std::size_t start = at(bytes.size());
        bytes.insert(start, bytes.substr(start, 1 + random() % 16));
        break;
    }
    default: bytes.erase(at(bytes.size()), 1 + random() % 16); break;
    }
    return bytes;
}

TEST(WireCorpusReplay, TheValidSeedsDecodeAndTheBrokenOnesAreRefused) {
    const auto seeds = Seeds();
    ASSERT_GE(seeds.size(), 10u);
    int messages = 0;
    for (const auto& seed : seeds) messages += Exercise(seed);
    // login, ping, pub + bye, widths, nested, uvars: seven messages; the 64 KiB stream's large
    // frame and its 1,772 byes; the broken seeds give none.
    EXPECT_EQ(messages, 7 + 1 + 1772);
}

TEST(WireCorpusReplay, MutationsOfEverySeedEndInMessagesOrAReason) {
    Platform::Log::SetEchoToStderr(false);  // mistyped getters log; thousands of lines say nothing here
    std::mt19937 random(16);
    for (const auto& seed : Seeds()) {
        std::string bytes = seed;
        for (int round = 0; round < 400; ++round) {
            bytes = round % 20 == 0 ? seed : Mutate(bytes, random);
            Exercise(bytes);
        }
    }
    Platform::Log::SetEchoToStderr(true);
}

} // namespace
