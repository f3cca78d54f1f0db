#pragma once
// The standard generic list in a stream: a class with the members `_items` (an array that may be
// longer than the list, the places past its end null), `_size` and `_version`.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/ExpansionBudget.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Result.h"
#include "platform/nrbf/WriteModel.h"

namespace Platform::Nrbf {

class GenericList {
public:
    // The first `_size` elements of the list a value refers to; a null list reads as empty.
    // `what` names the list in error texts ("Local.Card.answers").
    static Result<std::vector<const Value*>> Items(const Graph& graph, const Value& list,
                                                  std::string_view what, ExpansionBudget& budget);

    // The texts of a list of strings; a null element is an error.
    static Result<std::vector<std::string>> Strings(const Graph& graph, const Value& list,
                                                   std::string_view what, ExpansionBudget& budget);
};

// Builds lists for one stream the way a list that grew by appends looks: capacity doubling from
// 4, `_version` counting the appends, and every empty list of one element type sharing one
// empty array (so the stream holds it once and refers to it after that).
class ListBuilder {
public:
    // `element` is the declared element type; `qualifiedElement` its qualified name for the
    // list's class name ("Local.Card, Ludara.Records, …").
    OutClassPtr Make(const DeclaredType& element, const std::string& qualifiedElement,
                     std::vector<OutValue> items);
    OutClassPtr MakeStrings(const std::vector<std::string>& texts);

private:
    std::unordered_map<std::string, OutArrayPtr> emptyArrays_;
};

} // namespace Platform::Nrbf
