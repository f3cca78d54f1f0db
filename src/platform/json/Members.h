#pragma once
// How a record declares its JSON members, once, in declaration order:
//
//   static constexpr auto JsonMembers() {
//       return std::tuple{LUDARA_JSON_FIELD(Cla, Id), LUDARA_JSON_FIELD(Cla, Nome), ...};
//   }
//
// A record that cannot be default-built also declares
//   static T JsonConstruct(Platform::Json::ObjectReader&);
// which reads the members its constructor needs; the other members are read after it.
// This header is light (no parser) so that record headers can include it.

#include <string_view>

namespace Platform::Json {

class ObjectReader;

// Written and read.
template <class T, class M>
struct FieldMember {
    std::string_view name;
    M T::*pointer;
    static constexpr bool kReadable = true;
    const M& Get(const T& record) const { return record.*pointer; }
};

// Written, never read: values that the record's constructor fixes.
template <class T, class M>
struct WrittenFieldMember {
    std::string_view name;
    M T::*pointer;
    static constexpr bool kReadable = false;
    const M& Get(const T& record) const { return record.*pointer; }
};

// A value computed from the record on request: written, never read.
template <class T, class F>
struct ComputedMember {
    std::string_view name;
    F compute;
    static constexpr bool kReadable = false;
    auto Get(const T& record) const { return compute(record); }
};

// A property over private state: written through the getter, read through the setter.
template <class T, class V>
struct PropertyMember {
    std::string_view name;
    V (T::*getter)() const;
    void (T::*setter)(V);
    static constexpr bool kReadable = true;
    V Get(const T& record) const { return (record.*getter)(); }
};

template <class T, class M>
constexpr FieldMember<T, M> Field(std::string_view name, M T::*pointer) {
    return {name, pointer};
}

template <class T, class M>
constexpr WrittenFieldMember<T, M> WrittenField(std::string_view name, M T::*pointer) {
    return {name, pointer};
}

template <class T, class F>
constexpr ComputedMember<T, F> Computed(std::string_view name, F compute) {
    return {name, compute};
}

template <class T, class V>
constexpr PropertyMember<T, V> Property(std::string_view name, V (T::*getter)() const, void (T::*setter)(V)) {
    return {name, getter, setter};
}

} // namespace Platform::Json

// The JSON member carries the field's own name, so the two can never drift apart.
#define LUDARA_JSON_FIELD(Type, member) ::Platform::Json::Field(#member, &Type::member)
