#pragma once
// A string-keyed table that keeps its entries in insertion order, as the dictionaries we store
// do: a replaced value keeps its place, a removed key closes its gap. That order is the order
// the entries take in the stream.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Nrbf {

template <typename V>
class OrderedTable {
public:
    using Entry = std::pair<std::string, V>;

    OrderedTable() = default;
    // Entries whose keys are known to be distinct (a reader that checked them): no search per key.
    static OrderedTable FromDistinct(std::vector<Entry> entries) {
        OrderedTable table;
        table.entries_ = std::move(entries);
        return table;
    }

    const V* Find(std::string_view key) const {
        const auto found = Position(key);
        return found == entries_.end() ? nullptr : &found->second;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    void Set(std::string key, V value) {
        const auto found = Position(key);
        if (found != entries_.end()) {
            entries_[static_cast<std::size_t>(found - entries_.begin())].second = std::move(value);
        } else {
            entries_.emplace_back(std::move(key), std::move(value));
        }
    }

    bool Erase(std::string_view key) {
        const auto found = Position(key);
        if (found == entries_.end()) return false;
        entries_.erase(found);
        return true;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }

    bool operator==(const OrderedTable&) const = default;

private:
    typename std::vector<Entry>::const_iterator Position(std::string_view key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [key](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries_;
};

} // namespace Platform::Nrbf
