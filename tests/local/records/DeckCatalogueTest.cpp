// The catalogue's bounds, entry by entry: what is kept, what is refused and what a name becomes.

#include <gtest/gtest.h>

#include "local/records/DeckCatalogue.h"

namespace {

using Tavo::Ludara::DeckCatalogue;
using Tavo::Ludara::DeckInfo;

TEST(DeckCatalogue, RefusesOutOfRangeCountsAndRepeatedNumbersOneLineEach) {
    const auto bounded = DeckCatalogue::Bound({{1, "a", 0, false},
                                               {2, "b", -1, false},
                                               {3, "c", 10'001, false},
                                               {1, "again", 5, false},
                                               {4, "d", 10'000, true}});
    ASSERT_EQ(bounded.entries.size(), 2u);
    EXPECT_EQ(bounded.entries[0].id, 1);
    EXPECT_EQ(bounded.entries[0].name, "a");
    EXPECT_EQ(bounded.entries[1].id, 4);
    EXPECT_EQ(bounded.refusals.size(), 3u);
}

TEST(DeckCatalogue, ReadsOnlyTheFirstEntriesAndSaysSoOnce) {
    std::vector<DeckInfo> entries;
    for (int id = 0; id < 10'000; ++id) entries.push_back({id, "deck", 1, false});
    const auto bounded = DeckCatalogue::Bound(entries);
    EXPECT_EQ(bounded.entries.size(), DeckCatalogue::kMaxEntries);
    EXPECT_EQ(bounded.entries.back().id, static_cast<int>(DeckCatalogue::kMaxEntries) - 1);
    ASSERT_EQ(bounded.refusals.size(), 1u);
    EXPECT_NE(bounded.refusals[0].find("10000"), std::string::npos);
}

TEST(DeckCatalogue, CutsNamesAtCharactersNotBytes) {
    const std::string sixty(60, 'x');
    std::string accented;
    for (int i = 0; i < 70; ++i) accented += "é";
    struct Case {
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"", ""},
        {sixty, sixty},
        {sixty + "y", sixty},
        {accented, accented.substr(0, 120)},
        {std::string(59, 'x') + "éz", std::string(59, 'x') + "é"},
        {std::string(1 << 20, 'n'), std::string(60, 'n')},
        // Stray continuation bytes cannot stretch a character past four bytes, nor a name past 240.
        {"a" + std::string(1 << 20, '\x80'), "a" + std::string(3 + 59 * 4, '\x80')},
    };
    for (const Case& c : cases) EXPECT_EQ(DeckCatalogue::CutName(c.name), c.expected) << c.name.size();
}

} // namespace
