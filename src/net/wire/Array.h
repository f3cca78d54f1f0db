#pragma once
// An ordered list of wire values (a MessagePack array).

#include <cstddef>
#include <vector>

namespace Tavo::Wire {

class Value;

class Array {
public:
    Array() = default;
    Array(std::initializer_list<Value> values);

    void Add(Value value);
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const Value& operator[](std::size_t index) const { return items_[index]; }
    std::vector<Value>::const_iterator begin() const { return items_.begin(); }
    std::vector<Value>::const_iterator end() const { return items_.end(); }

    bool operator==(const Array& other) const;

private:
    std::vector<Value> items_;
};

} // namespace Tavo::Wire

// Value completes the types above; whoever includes this header can use them at once.
#include "net/wire/Value.h"
