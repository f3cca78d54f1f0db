#pragma once
// Typed access to one class object of a graph for the record mappers. Every accessor checks the
// member's presence and kind and throws MappingError with the member's full name ("Local.Card.id:
// expected Int32, found a string") otherwise; Map turns that into a failed Result.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/ExpansionBudget.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Result.h"

namespace Platform::Nrbf {

class MappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClassView {
public:
    // The class `value` refers to, which must be named `className` exactly or, when
    // `anyNamespace`, end in "." + className (or be just className).
    ClassView(const Graph& graph, const Value& value, std::string_view className,
              bool anyNamespace = false);

    std::int32_t Int32(std::string_view member) const;
    bool Boolean(std::string_view member) const;
    // A null string reads as empty.
    std::string String(std::string_view member) const;
    std::vector<std::string> Strings(std::string_view member, ExpansionBudget& budget) const;
    // The elements of a generic-list member.
    std::vector<const Value*> List(std::string_view member, ExpansionBudget& budget) const;

    std::string Name(std::string_view member) const;

private:
    const Value& Require(std::string_view member) const;
    [[noreturn]] void Wrong(std::string_view member, std::string_view expected, const Value& found) const;

    const Graph& graph_;
    const ClassObject* object_ = nullptr;
};

template <typename T, typename F>
Result<T> Map(F&& build) {
    try {
        return Result<T>::Ok(build());
    } catch (const MappingError& error) {
        return Result<T>::Fail(error.what());
    }
}

} // namespace Platform::Nrbf
