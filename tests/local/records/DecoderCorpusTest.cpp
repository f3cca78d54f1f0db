// Replays the deck decoders' seed corpus and a fixed set of mutations of it through the fuzzer's
// own entry (which aborts when a bounded catalogue breaks its bounds), so that what the fuzzer
// once found, or would find first, fails every run of the suite under its sanitizers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "local/records/DecksInfo.h"
#include "platform/json/JsonMapping.h"
#include "platform/nrbf/Mutations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using NrbfTest::Bytes;
using namespace Tavo::Ludara;

std::vector<std::filesystem::path> Seeds() {
    std::vector<std::filesystem::path> seeds;
    const auto folder = std::filesystem::path(LUDARA_SOURCE_DIR) / "tests" / "local" / "records" / "corpus";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// A seed that no decoder takes would only exercise the first refusal.
bool SomeDecoderReads(const Bytes& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Platform::Nrbf::Decode<Deck>(bytes) || Platform::Nrbf::Decode<std::vector<DeckInfo>>(bytes) ||
           Platform::Json::FromJson<DecksInfo>(text);
}

TEST(DecoderCorpus, EverySeedReads) {
    const auto seeds = Seeds();
    ASSERT_GE(seeds.size(), 4u);
    for (const auto& seed : seeds) EXPECT_TRUE(SomeDecoderReads(NrbfTest::ReadFile(seed))) << seed.filename();
}

TEST(DecoderCorpus, MutationsEndInAValueOrAReason) {
    std::mt19937 random(20261225); // fixed: the same mutations on every run
    for (const auto& seed : Seeds()) {
        const Bytes original = NrbfTest::ReadFile(seed);
        for (int i = 0; i < 200; ++i) {
            Bytes mutated = NrbfTest::Mutate(original, random);
            for (unsigned extra = random() % 3; extra > 0; --extra) mutated = NrbfTest::Mutate(std::move(mutated), random);
            LLVMFuzzerTestOneInput(mutated.data(), mutated.size());
        }
    }
}

} // namespace
