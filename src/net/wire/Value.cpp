/*
 * Folds an unsigned integer into the signed form whenever it fits, and names a stored kind by its
 * position in the variant.
 */
#include "net/wire/Value.h"

#include <limits>

namespace Tavo::Wire {

Value::Value(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        storage_ = static_cast<std::int64_t>(value);
    } else {
        storage_ = value;
    }
}

std::string_view Value::KindName() const {
    // Indexed by the variant's position, so the order must follow Storage; both integer forms read
    // as "integer".
    static constexpr std::string_view kNames[] = {"nil", "bool", "integer", "integer", "float", "string", "array", "map"};
    return kNames[storage_.index()];
}

} // namespace Tavo::Wire
