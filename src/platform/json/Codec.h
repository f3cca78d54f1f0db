#pragma once
// The value rules shared by every record: how each kind of member is written and read.
// Writing: texts, flags and numbers as themselves, enumerations as their numbers, dates as
// ISO 8601 texts, exact decimals with their own digits; an unfilled member (an empty text or
// list, an absent optional) as null. Reading: by member name ignoring case, unknown members
// ignored, missing members and nulls keep the initial value, a wrong type is an error.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Decimal.h"
#include "platform/json/Members.h"
#include "platform/json/Node.h"
#include "platform/json/ObjectReader.h"
#include "platform/json/ReadContext.h"

namespace Platform::Json {

template <class T>
concept MappedRecord = requires { T::JsonMembers(); };

template <class T>
concept ConstructedRecord = MappedRecord<T> && requires(ObjectReader& reader) {
    { T::JsonConstruct(reader) } -> std::same_as<T>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class V>
Node WriteValue(const V& value);
template <class V>
bool ReadInto(const Node& node, V& target, ReadContext& context);
template <class V>
std::optional<V> ReadNew(const Node& node, ReadContext& context);

namespace Detail {

inline bool WrongType(const Node& node, std::string_view expected, ReadContext& context) {
    return context.Fail("expected " + std::string(expected) + ", found " + std::string(Node::KindName(node.GetKind())));
}

template <class V>
bool IsUnfilled(const V& value) {
    if constexpr (std::is_same_v<V, std::string> || IsVector<V>::value) {
        return value.empty();
    } else {
        return false;
    }
}

// The value of a number text written with a fraction or an exponent, when it is whole.
inline std::optional<std::int64_t> WholeNumber(const std::string& text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    return value ? value->ToWhole() : std::nullopt;
}

template <std::integral V>
bool ReadInteger(const Node& node, V& target, ReadContext& context) {
    if (node.GetKind() != Node::Kind::Number) return WrongType(node, "a whole number", context);
    const std::string& text = node.Text();
    using Wide = std::conditional_t<std::is_signed_v<V>, std::int64_t, std::uint64_t>;
    Wide value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() && error == std::errc()) {
        // "2.0" or "1e3" still name a whole number; "1.5" does not.
        const std::optional<std::int64_t> whole = WholeNumber(text);
        if (!whole) return context.Fail("expected a whole number, found " + text);
        if (std::is_unsigned_v<Wide> && *whole < 0) return context.Fail("the number " + text + " is out of range");
        value = static_cast<Wide>(*whole);
    }
    if (error != std::errc() || value < static_cast<Wide>(std::numeric_limits<V>::min()) ||
        value > static_cast<Wide>(std::numeric_limits<V>::max())) {
        return context.Fail("the number " + text + " is out of range");
    }
    target = static_cast<V>(value);
    return true;
}

template <std::floating_point V>
bool ReadFloating(const Node& node, V& target, ReadContext& context) {
    if (node.GetKind() != Node::Kind::Number) return WrongType(node, "a number", context);
    const std::string& text = node.Text();
    V value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return context.Fail("the number " + text + " is out of range");
    }
    target = value;
    return true;
}

template <std::floating_point V>
Node WriteFloating(V value) {
    if (value != value || value - value != 0) return Node::Null(); // JSON has no NaN or infinity
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Node::Number(std::string(buffer, end));
}

template <class T>
Node WriteRecord(const T& record) {
    Node object = Node::Object();
    const auto writeOne = [&](const auto& member) {
        // Computed members are evaluated once, so the text form is consistent with itself.
        const auto& value = member.Get(record);
        object.Add(std::string(member.name), IsUnfilled(value) ? Node::Null() : WriteValue(value));
    };
    std::apply([&](const auto&... member) { (writeOne(member), ...); }, T::JsonMembers());
    return object;
}

template <class T, class M>
bool ReadMember(const Node& value, const FieldMember<T, M>& member, T& record, ReadContext& context) {
    return ReadInto(value, record.*member.pointer, context);
}

template <class T, class V>
bool ReadMember(const Node& value, const PropertyMember<T, V>& member, T& record, ReadContext& context) {
    std::optional<std::remove_cvref_t<V>> read = ReadNew<std::remove_cvref_t<V>>(value, context);
    if (!read) return false;
    (record.*member.setter)(std::move(*read));
    return true;
}

template <class T>
bool ReadRecordMembers(const Node& object, T& record, ReadContext& context) {
    bool ok = true;
    const auto readOne = [&](const auto& member) {
        if constexpr (std::remove_cvref_t<decltype(member)>::kReadable) {
            if (!ok) return;
            const Node* value = object.FindIgnoringCase(member.name);
            if (value == nullptr) return;
            context.EnterMember(member.name);
            ok = ReadMember(*value, member, record, context);
            context.Leave();
        }
    };
    std::apply([&](const auto&... member) { (readOne(member), ...); }, T::JsonMembers());
    return ok;
}

} // namespace Detail

template <class V>
Node WriteValue(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        return Node::Bool(value);
    } else if constexpr (std::is_enum_v<V>) {
        return Node::Number(std::to_string(static_cast<std::underlying_type_t<V>>(value)));
    } else if constexpr (std::is_integral_v<V>) {
        return Node::Number(std::to_string(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return Detail::WriteFloating(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return Node::String(value);
    } else if constexpr (std::is_same_v<V, Decimal>) {
        return Node::Number(value.ToString());
    } else if constexpr (std::is_same_v<V, DateTime>) {
        return Node::String(FormatDateTime(value));
    } else if constexpr (IsOptional<V>::value) {
        return value ? WriteValue(*value) : Node::Null();
    } else if constexpr (IsVector<V>::value) {
        Node array = Node::Array();
        for (const auto& item : value) array.Append(WriteValue(item));
        return array;
    } else {
        static_assert(MappedRecord<V>, "a JSON value must be a scalar, a list, an optional or a record with JsonMembers()");
        return Detail::WriteRecord(value);
    }
}

template <class V>
bool ReadInto(const Node& node, V& target, ReadContext& context) {
    if (node.IsNull()) {
        // A null keeps the initial value, except that it empties an optional.
        if constexpr (IsOptional<V>::value) target.reset();
        return true;
    }
    if constexpr (std::is_same_v<V, bool>) {
        if (node.GetKind() != Node::Kind::Bool) return Detail::WrongType(node, "true or false", context);
        target = node.BoolValue();
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> number{};
        if (!Detail::ReadInteger(node, number, context)) return false;
        target = static_cast<V>(number);
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        return Detail::ReadInteger(node, target, context);
    } else if constexpr (std::is_floating_point_v<V>) {
        return Detail::ReadFloating(node, target, context);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (node.GetKind() != Node::Kind::String) return Detail::WrongType(node, "a text", context);
        target = node.Text();
        return true;
    } else if constexpr (std::is_same_v<V, Decimal>) {
        if (node.GetKind() != Node::Kind::Number) return Detail::WrongType(node, "a number", context);
        const std::optional<Decimal> value = Decimal::Parse(node.Text());
        if (!value) return context.Fail("the number " + node.Text() + " does not fit an exact decimal");
        target = *value;
        return true;
    } else if constexpr (std::is_same_v<V, DateTime>) {
        if (node.GetKind() != Node::Kind::String) return Detail::WrongType(node, "a date text", context);
        const std::optional<DateTime> value = ParseDateTime(node.Text());
        if (!value) return context.Fail("\"" + node.Text() + "\" is not an ISO 8601 date");
        target = *value;
        return true;
    } else if constexpr (IsOptional<V>::value) {
        auto value = ReadNew<typename V::value_type>(node, context);
        if (!value) return false;
        target = std::move(*value);
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (node.GetKind() != Node::Kind::Array) return Detail::WrongType(node, "a list", context);
        V items;
        items.reserve(node.Items().size());
        for (std::size_t i = 0; i < node.Items().size(); ++i) {
            context.EnterItem(i);
            auto item = ReadNew<typename V::value_type>(node.Items()[i], context);
            context.Leave();
            if (!item) return false;
            items.push_back(std::move(*item));
        }
        target = std::move(items);
        return true;
    } else {
        static_assert(MappedRecord<V>, "a JSON value must be a scalar, a list, an optional or a record with JsonMembers()");
        if (node.GetKind() != Node::Kind::Object) return Detail::WrongType(node, "an object", context);
        if constexpr (ConstructedRecord<V>) {
            ObjectReader reader(node, context);
            V built = V::JsonConstruct(reader);
            if (context.Failed()) return false;
            target = std::move(built);
        }
        return Detail::ReadRecordMembers(node, target, context);
    }
}

// A fresh value read from `node`; none, with the error recorded, when the read fails.
template <class V>
std::optional<V> ReadNew(const Node& node, ReadContext& context) {
    if constexpr (ConstructedRecord<V>) {
        // Built from the object's members; a null builds it from no members at all.
        const Node empty = Node::Object();
        const Node& source = node.IsNull() ? empty : node;
        if (source.GetKind() != Node::Kind::Object) {
            Detail::WrongType(source, "an object", context);
            return std::nullopt;
        }
        ObjectReader reader(source, context);
        std::optional<V> built(V::JsonConstruct(reader));
        if (context.Failed() || !Detail::ReadRecordMembers(source, *built, context)) return std::nullopt;
        return built;
    } else {
        std::optional<V> value(std::in_place);
        if (!ReadInto(node, *value, context)) return std::nullopt;
        return value;
    }
}

} // namespace Platform::Json
