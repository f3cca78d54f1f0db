// Replays the fuzzer's seed corpus and a fixed set of mutations of it through the reader and the
// table mappings, so that a crash the fuzzer once found (or would find) shows up in every run.
// Under the sanitizers of the suite, a memory fault fails the test as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Mutations.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/TableCodecs.h"

namespace {

using namespace Platform::Nrbf;
using NrbfTest::Bytes;
using NrbfTest::Mutate;

std::vector<std::filesystem::path> Seeds() {
    std::vector<std::filesystem::path> seeds;
    const auto folder = std::filesystem::path(LUDARA_SOURCE_DIR) / "tests" / "platform" / "nrbf" / "corpus";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".bin") seeds.push_back(entry.path());
    }
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// Reads and maps; a failure must come with a reason. Returns whether the stream read.
bool Exercise(const Bytes& bytes) {
    const Result<Graph> graph = Reader::Read(bytes);
    if (!graph) {
        EXPECT_FALSE(graph.Error().empty());
        return false;
    }
    Codec<ObjectTable>::Read(graph.Value());
    Codec<StringTable>::Read(graph.Value());
    return true;
}

TEST(CorpusReplay, EverySeedReads) {
    const auto seeds = Seeds();
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) {
        const Result<Graph> graph = Reader::Read(NrbfTest::ReadFile(seed));
        EXPECT_TRUE(graph) << seed.filename() << ": " << graph.Error();
    }
}

TEST(CorpusReplay, MutationsEndInAGraphOrAReason) {
    std::mt19937 random(20261223); // fixed: the same mutations on every run
    std::size_t failures = 0;
    std::size_t runs = 0;
    for (const auto& seed : Seeds()) {
        const Bytes original = NrbfTest::ReadFile(seed);
        for (int i = 0; i < 80; ++i) {
            Bytes mutated = Mutate(original, random);
            // Stack a second and third mutation now and then, as a fuzzer does.
            for (unsigned extra = random() % 3; extra > 0; --extra) mutated = Mutate(std::move(mutated), random);
            failures += Exercise(mutated) ? 0 : 1;
            ++runs;
        }
    }
    // Most damaged streams must be refused; a reader that accepted everything would be wrong.
    EXPECT_GT(failures, runs / 2);
}

} // namespace
