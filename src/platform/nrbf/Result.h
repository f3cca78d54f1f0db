#pragma once
// The outcome of reading outside input: the value, or a text that says what was wrong with it.

#include <optional>
#include <string>
#include <utility>

namespace Platform::Nrbf {

template <typename T>
class Result {
public:
    static Result Ok(T value) {
        Result result;
        result.value_ = std::move(value);
        return result;
    }
    static Result Fail(std::string error) {
        Result result;
        result.error_ = std::move(error);
        return result;
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    const std::string& Error() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

} // namespace Platform::Nrbf
