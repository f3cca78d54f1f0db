#pragma once
// Writes an object described by the write model as the format's reference serialiser does:
// the root first, each referenced class or array after the object that first refers to it (in
// the order met), strings and structs inline where they are first used, one library record
// before the first record that needs it, full class metadata once per class and a short record
// after that, runs of null array elements folded into one record.

#include <cstdint>
#include <vector>

#include "platform/nrbf/WriteModel.h"

namespace Platform::Nrbf {

class Writer {
public:
    // Throws std::logic_error when the model contradicts itself (a primitive member given a
    // string, a primitive in a slot that is not typed Object).
    static std::vector<std::uint8_t> Write(const OutClassPtr& root);
    static std::vector<std::uint8_t> Write(const OutArrayPtr& root);
};

} // namespace Platform::Nrbf
