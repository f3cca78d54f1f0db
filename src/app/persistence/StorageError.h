#pragma once

#include <stdexcept>

namespace Kelto {

// A storage operation that failed and lets its caller know: a file that cannot be written, a
// JSON file that is missing or malformed, a type the preferences store cannot hold.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Kelto
