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
    // Out of line: Value is incomplete here.
    std::size_t size() const;
    bool empty() const;
    const Value& operator[](std::size_t index) const;
    std::vector<Value>::const_iterator begin() const { return items_.begin(); }
    std::vector<Value>::const_iterator end() const { return items_.end(); }

    bool operator==(const Array& other) const;

private:
    std::vector<Value> items_;
};

} // namespace Tavo::Wire

// Value completes the types above; whoever includes this header can use them at once.
#include "net/wire/Value.h"
