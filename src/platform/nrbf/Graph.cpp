#include "platform/nrbf/Graph.h"

#include <algorithm>
#include <iterator>

namespace Platform::Nrbf {
namespace {

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

std::string DescribeKind(const Value& value) {
    return std::visit(Overloaded{
                          [](const Null&) -> std::string { return "null"; },
                          [](bool) -> std::string { return "Boolean"; },
                          [](std::uint8_t) -> std::string { return "Byte"; },
                          [](std::int8_t) -> std::string { return "SByte"; },
                          [](const Char&) -> std::string { return "Char"; },
                          [](std::int16_t) -> std::string { return "Int16"; },
                          [](std::uint16_t) -> std::string { return "UInt16"; },
                          [](std::int32_t) -> std::string { return "Int32"; },
                          [](std::uint32_t) -> std::string { return "UInt32"; },
                          [](std::int64_t) -> std::string { return "Int64"; },
                          [](std::uint64_t) -> std::string { return "UInt64"; },
                          [](float) -> std::string { return "Single"; },
                          [](double) -> std::string { return "Double"; },
                          [](const Decimal&) -> std::string { return "Decimal"; },
                          [](const DateTime&) -> std::string { return "DateTime"; },
                          [](const TimeSpan&) -> std::string { return "TimeSpan"; },
                          [](const Ref& ref) -> std::string {
                              return "object " + std::to_string(ref.id);
                          },
                      },
                      value);
}

PrimitiveType PrimitiveTypeOf(const Value& value) {
    static constexpr PrimitiveType kCodes[] = {
        PrimitiveType::None,   PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::SByte,
        PrimitiveType::Char,   PrimitiveType::Int16,   PrimitiveType::UInt16,   PrimitiveType::Int32,
        PrimitiveType::UInt32, PrimitiveType::Int64,   PrimitiveType::UInt64,   PrimitiveType::Single,
        PrimitiveType::Double, PrimitiveType::Decimal, PrimitiveType::DateTime, PrimitiveType::TimeSpan,
        PrimitiveType::None,
    };
    static_assert(std::size(kCodes) == std::variant_size_v<Value>);
    return kCodes[value.index()];
}

const Value* ClassObject::Member(std::string_view name) const {
    const auto& names = info->memberNames;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return nullptr;
    return &values[static_cast<std::size_t>(found - names.begin())];
}

const Object* Graph::Find(ObjectId id) const {
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : &objects_[found->second];
}

const Object* Graph::Deref(const Value& value) const {
    const Ref* ref = std::get_if<Ref>(&value);
    return ref == nullptr ? nullptr : Find(ref->id);
}

const ClassObject* Graph::AsClass(const Value& value) const {
    const Object* object = Deref(value);
    return object == nullptr ? nullptr : std::get_if<ClassObject>(&object->body);
}

const ArrayObject* Graph::AsArray(const Value& value) const {
    const Object* object = Deref(value);
    return object == nullptr ? nullptr : std::get_if<ArrayObject>(&object->body);
}

const std::string* Graph::AsString(const Value& value) const {
    const Object* object = Deref(value);
    if (object == nullptr) return nullptr;
    const auto* text = std::get_if<StringObject>(&object->body);
    return text == nullptr ? nullptr : &text->text;
}

bool Graph::Add(Object object) {
    const auto [slot, inserted] = index_.try_emplace(object.id, objects_.size());
    if (!inserted) return false;
    objects_.push_back(std::move(object));
    return true;
}

} // namespace Platform::Nrbf
