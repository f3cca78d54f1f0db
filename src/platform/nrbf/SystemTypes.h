#pragma once
// Names and sizes of the standard collection classes as the reference serialiser records them,
// so that our streams name the same classes and carry the same bookkeeping values.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform::Nrbf {

class SystemTypes {
public:
    static constexpr std::string_view kCoreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    static constexpr std::string_view kString = "System.String";
    static constexpr std::string_view kObject = "System.Object";
    static constexpr std::string_view kList = "System.Collections.Generic.List`1";
    static constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
    static constexpr std::string_view kKeyValuePair = "System.Collections.Generic.KeyValuePair`2";
    static constexpr std::string_view kEqualityComparer =
        "System.Collections.Generic.GenericEqualityComparer`1";

    // "System.String, mscorlib, …": a type name with the library it lives in.
    static std::string Qualified(std::string_view typeName, std::string_view library = kCoreLibrary);
    // base[[arg1],[arg2]] from qualified argument names.
    static std::string Generic(std::string_view base, std::initializer_list<std::string> arguments);
    // Whether a recorded class name is an instance of the generic base (arguments not read).
    static bool IsInstanceOf(std::string_view className, std::string_view genericBase);

    // The array length of a list that grew from empty by one append at a time.
    static std::int32_t ListCapacity(std::size_t count);
    // The bucket count of a dictionary that grew from empty by one insertion at a time; 0 for
    // one that never held an entry.
    static std::int32_t DictionaryHashSize(std::size_t count);
};

} // namespace Platform::Nrbf
