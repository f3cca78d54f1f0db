#pragma once
// The outcome of reading a document: the value, or a text that says what was wrong and where.

#include <string>
#include <utility>
#include <variant>

namespace Platform::Json {

template <class T>
class ReadResult {
public:
    static ReadResult Success(T value) { return ReadResult(std::in_place_index<0>, std::move(value)); }
    static ReadResult Failure(std::string error) { return ReadResult(std::in_place_index<1>, Problem{std::move(error)}); }

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    const T& Value() const& { return std::get<0>(state_); }
    T& Value() & { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    // "" when Ok().
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).text;
    }

private:
    struct Problem {
        std::string text;
    };
    template <std::size_t I, class V>
    ReadResult(std::in_place_index_t<I> index, V&& value) : state_(index, std::forward<V>(value)) {}

    std::variant<T, Problem> state_;
};

} // namespace Platform::Json
