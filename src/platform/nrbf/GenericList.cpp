#include "platform/nrbf/GenericList.h"

#include "platform/nrbf/SystemTypes.h"

namespace Platform::Nrbf {
namespace {

using Items = Result<std::vector<const Value*>>;

std::string Named(std::string_view what, std::string_view text) {
    std::string line(what);
    return line.append(": ").append(text);
}

DeclaredType ArrayOf(const DeclaredType& element) {
    switch (element.kind) {
    case BinaryType::String: return DeclaredType::StringArray();
    case BinaryType::Object: return DeclaredType::ObjectArray();
    case BinaryType::Primitive: return DeclaredType::PrimitiveArray(element.primitive);
    case BinaryType::Class: return DeclaredType::Class(element.className + "[]", element.library);
    default: return DeclaredType::SystemClass(element.className + "[]");
    }
}

} // namespace

Items GenericList::Items(const Graph& graph, const Value& list, std::string_view what,
                         ExpansionBudget& budget) {
    if (std::holds_alternative<Null>(list)) return Items::Ok({});
    const ClassObject* owner = graph.AsClass(list);
    if (owner == nullptr || !SystemTypes::IsInstanceOf(owner->info->name, SystemTypes::kList)) {
        return Items::Fail(Named(what, "expected a generic list, found " +
                                           (owner ? "class " + owner->info->name : DescribeKind(list))));
    }
    const Value* itemsValue = owner->Member("_items");
    const Value* sizeValue = owner->Member("_size");
    const auto* size = sizeValue ? std::get_if<std::int32_t>(sizeValue) : nullptr;
    if (itemsValue == nullptr || size == nullptr) {
        return Items::Fail(Named(what, "the list has no _items array or no Int32 _size"));
    }
    const ArrayObject* array = graph.AsArray(*itemsValue);
    const bool emptyWithoutArray = std::holds_alternative<Null>(*itemsValue) && *size == 0;
    if (emptyWithoutArray) return Items::Ok({});
    if (array == nullptr || array->lengths.size() != 1) {
        return Items::Fail(Named(what, "the list's _items is not a one-dimensional array"));
    }
    if (*size < 0 || static_cast<std::size_t>(*size) > array->elements.size()) {
        return Items::Fail(Named(what, "the list's _size " + std::to_string(*size) +
                                           " does not fit its array of " +
                                           std::to_string(array->elements.size())));
    }
    const auto count = static_cast<std::size_t>(*size);
    if (!budget.Spend(count)) return Items::Fail(Named(what, "the lists hold more values than the limit"));
    std::vector<const Value*> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) items.push_back(&array->elements[i]);
    return Items::Ok(std::move(items));
}

Result<std::vector<std::string>> GenericList::Strings(const Graph& graph, const Value& list,
                                                     std::string_view what, ExpansionBudget& budget) {
    using Texts = Result<std::vector<std::string>>;
    auto items = Items(graph, list, what, budget);
    if (!items) return Texts::Fail(items.Error());
    std::vector<std::string> texts;
    texts.reserve(items.Value().size());
    for (const Value* item : items.Value()) {
        const std::string* text = graph.AsString(*item);
        if (text == nullptr) {
            return Texts::Fail(Named(what, "element " + std::to_string(texts.size()) + " is " +
                                               DescribeKind(*item) + ", not a string"));
        }
        texts.push_back(*text);
    }
    return Texts::Ok(std::move(texts));
}

OutClassPtr ListBuilder::Make(const DeclaredType& element, const std::string& qualifiedElement,
                              std::vector<OutValue> items) {
    const std::size_t count = items.size();
    OutArrayPtr array;
    if (count == 0) {
        OutArrayPtr& shared = emptyArrays_[qualifiedElement];
        if (!shared) shared = std::make_shared<const OutArray>(OutArray{element, {}});
        array = shared;
    } else {
        items.resize(static_cast<std::size_t>(SystemTypes::ListCapacity(count)), Null{});
        array = std::make_shared<const OutArray>(OutArray{element, std::move(items)});
    }
    const auto size = static_cast<std::int32_t>(count);
    return std::make_shared<const OutClass>(OutClass{
        SystemTypes::Generic(SystemTypes::kList, {qualifiedElement}),
        {},
        false,
        {
            {"_items", ArrayOf(element), array},
            {"_size", DeclaredType::Primitive(PrimitiveType::Int32), Value{size}},
            {"_version", DeclaredType::Primitive(PrimitiveType::Int32), Value{size}},
        }});
}

OutClassPtr ListBuilder::MakeStrings(const std::vector<std::string>& texts) {
    std::vector<OutValue> items;
    items.reserve(texts.size());
    for (const std::string& text : texts) items.emplace_back(MakeString(text));
    return Make(DeclaredType::String(), SystemTypes::Qualified(SystemTypes::kString), std::move(items));
}

} // namespace Platform::Nrbf
