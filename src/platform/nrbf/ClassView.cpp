#include "platform/nrbf/ClassView.h"

#include "platform/nrbf/GenericList.h"

namespace Platform::Nrbf {
namespace {

bool NameMatches(std::string_view actual, std::string_view wanted, bool anyNamespace) {
    if (actual == wanted) return true;
    return anyNamespace && actual.size() > wanted.size() && actual.ends_with(wanted) &&
           actual[actual.size() - wanted.size() - 1] == '.';
}

} // namespace

ClassView::ClassView(const Graph& graph, const Value& value, std::string_view className, bool anyNamespace)
    : graph_(graph), object_(graph.AsClass(value)) {
    if (object_ == nullptr) {
        throw MappingError("expected a " + std::string(className) + ", found " + DescribeKind(value));
    }
    if (!NameMatches(object_->info->name, className, anyNamespace)) {
        throw MappingError("expected a " + std::string(className) + ", found class " + object_->info->name);
    }
}

std::string ClassView::Name(std::string_view member) const {
    std::string name = object_->info->name;
    return name.append(".").append(member);
}

const Value& ClassView::Require(std::string_view member) const {
    const Value* value = object_->Member(member);
    if (value == nullptr) throw MappingError(Name(member) + ": the member is missing");
    return *value;
}

void ClassView::Wrong(std::string_view member, std::string_view expected, const Value& found) const {
    std::string foundKind = graph_.AsString(found) ? "a string" : DescribeKind(found);
    throw MappingError(Name(member) + ": expected " + std::string(expected) + ", found " + foundKind);
}

std::int32_t ClassView::Int32(std::string_view member) const {
    const Value& value = Require(member);
    const auto* number = std::get_if<std::int32_t>(&value);
    if (number == nullptr) Wrong(member, "Int32", value);
    return *number;
}

bool ClassView::Boolean(std::string_view member) const {
    const Value& value = Require(member);
    const auto* flag = std::get_if<bool>(&value);
    if (flag == nullptr) Wrong(member, "Boolean", value);
    return *flag;
}

std::string ClassView::String(std::string_view member) const {
    const Value& value = Require(member);
    if (std::holds_alternative<Null>(value)) return {};
    const std::string* text = graph_.AsString(value);
    if (text == nullptr) Wrong(member, "a string", value);
    return *text;
}

std::vector<std::string> ClassView::Strings(std::string_view member, ExpansionBudget& budget) const {
    auto texts = GenericList::Strings(graph_, Require(member), Name(member), budget);
    if (!texts) throw MappingError(texts.Error());
    return std::move(texts).Value();
}

std::vector<const Value*> ClassView::List(std::string_view member, ExpansionBudget& budget) const {
    auto items = GenericList::Items(graph_, Require(member), Name(member), budget);
    if (!items) throw MappingError(items.Error());
    return std::move(items).Value();
}

} // namespace Platform::Nrbf
