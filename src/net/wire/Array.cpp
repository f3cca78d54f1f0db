/*
 * Keeps wire values in insertion order in one vector; indexing is unchecked, so an index must be
 * below size(), and equality depends on element order.
 */
#include "net/wire/Array.h"

#include "net/wire/Value.h"

namespace Tavo::Wire {

Array::Array(std::initializer_list<Value> values) : items_(values) {}

std::size_t Array::size() const { return items_.size(); }
bool Array::empty() const { return items_.empty(); }
const Value& Array::operator[](std::size_t index) const { return items_[index]; }

void Array::Add(Value value) { items_.push_back(std::move(value)); }

bool Array::operator==(const Array& other) const { return items_ == other.items_; }

} // namespace Tavo::Wire
