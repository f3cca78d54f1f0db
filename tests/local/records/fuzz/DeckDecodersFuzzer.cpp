// libFuzzer entry for what the deck list reads from a host or the device: a deck file, the stored
// catalogue (object-format stream) and the catalogue answer (JSON), each then bounded as the list
// bounds it. Built with clang by the `deck_decoders_fuzzer` target; the seed corpus is ../corpus.
// Every input must end in a value or an error text, and a bounded catalogue must keep its bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

#include "local/records/DeckCatalogue.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "local/records/DecksInfo.h"
#include "platform/json/JsonMapping.h"

namespace {

using Tavo::Ludara::DeckCatalogue;
using Tavo::Ludara::DeckInfo;

void CheckBounds(std::vector<DeckInfo> entries) {
    const auto bounded = DeckCatalogue::Bound(std::move(entries));
    std::unordered_set<int> ids;
    if (bounded.entries.size() > DeckCatalogue::kMaxEntries) std::abort();
    for (const DeckInfo& entry : bounded.entries) {
        if (!ids.insert(entry.id).second) std::abort();
        if (entry.cardCount < 0 || entry.cardCount > DeckCatalogue::kMaxCardCount) std::abort();
        if (entry.name.size() > DeckCatalogue::kMaxNameChars * 4) std::abort();  // four bytes a character at most
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)Platform::Nrbf::Decode<Tavo::Ludara::Deck>(bytes);
    if (auto stored = Platform::Nrbf::Decode<std::vector<DeckInfo>>(bytes)) CheckBounds(std::move(stored).Value());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto fetched = Platform::Json::FromJson<Tavo::Ludara::DecksInfo>(text)) CheckBounds(std::move(fetched->decks));
    return 0;
}
