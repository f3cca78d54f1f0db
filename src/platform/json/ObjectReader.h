#pragma once
// Handed to a record's JsonConstruct: reads the members that a record needs before it can be
// built (a record without a parameterless constructor), with the same rules as every member.

#include <string_view>

#include "platform/json/Node.h"
#include "platform/json/ReadContext.h"

namespace Platform::Json {

class ObjectReader {
public:
    ObjectReader(const Node& object, ReadContext& context) : object_(object), context_(context) {}

    bool Has(std::string_view name) const { return object_.FindIgnoringCase(name) != nullptr; }

    // Reads the member `name` (ignoring case) into target; an absent member leaves it as it is.
    // False, with the error recorded, when the member has the wrong type.
    template <class V>
    bool Read(std::string_view name, V& target) {
        const Node* member = object_.FindIgnoringCase(name);
        if (member == nullptr) return true;
        context_.EnterMember(name);
        const bool ok = ReadInto(*member, target, context_);
        context_.Leave();
        return ok;
    }

private:
    const Node& object_;
    ReadContext& context_;
};

} // namespace Platform::Json
