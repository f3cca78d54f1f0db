#pragma once
// The bounds of a deck catalogue, fetched from the host or read back from the device: each entry
// is a card on screen and a download, so a host listing thousands of entries or a name of
// megabytes must not cost the list its frames or the device its memory. What falls outside is
// refused entry by entry with a reason for the log, the rest of the catalogue stays usable.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "local/records/DeckInfo.h"

namespace Tavo::Ludara {

struct BoundedCatalogue {
    std::vector<DeckInfo> entries;
    // One line per refused entry, and one for the entries past kMaxEntries.
    std::vector<std::string> refusals;
};

class DeckCatalogue {
public:
    // The largest catalogue answer read at all.
    static constexpr std::size_t kMaxBodyBytes = 1u << 20;
    // Entries past this many are not looked at.
    static constexpr std::size_t kMaxEntries = 500;
    // Longer names are cut to this many characters (not bytes: names are Portuguese text).
    static constexpr std::size_t kMaxNameChars = 60;
    static constexpr int kMaxCardCount = 10'000;

    // The first kMaxEntries entries without those whose card count is out of 0..kMaxCardCount or
    // whose number an earlier entry already has, their names cut to kMaxNameChars.
    static BoundedCatalogue Bound(std::vector<DeckInfo> entries);
    // `name` cut after kMaxNameChars UTF-8 characters (of four bytes at most), never inside one.
    static std::string CutName(std::string_view name);
};

} // namespace Tavo::Ludara
