#include "platform/nrbf/Writer.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "platform/nrbf/ByteWriter.h"

namespace Platform::Nrbf {
namespace {

// Object ids as the reference serialiser hands them out: one counter that every lookup
// advances (a repeated lookup of an older object too, which leaves gaps), except a lookup of the
// very object looked up last; structs take the negated counter and are never remembered.
class IdGenerator {
public:
    struct Id {
        ObjectId id;
        bool isNew;
    };

    Id Get(const void* identity) {
        if (identity == previous_) return {previousId_, false};
        const auto [slot, inserted] = known_.try_emplace(identity, next_);
        ++next_;
        previous_ = identity;
        previousId_ = slot->second;
        return {slot->second, inserted};
    }

    ObjectId ValueTypeId() { return -(next_++); }

private:
    ObjectId next_ = 1;
    const void* previous_ = nullptr;
    ObjectId previousId_ = 0;
    std::unordered_map<const void*, ObjectId> known_;
};

struct ClassMap {
    ObjectId id;
    const OutClass* layout;
};

bool SameLayout(const OutClass& a, const OutClass& b) {
    if (a.members.size() != b.members.size()) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        const DeclaredType& x = a.members[i].type;
        const DeclaredType& y = b.members[i].type;
        if (a.members[i].name != b.members[i].name || x.kind != y.kind || x.primitive != y.primitive ||
            x.className != y.className) {
            return false;
        }
    }
    return true;
}

class Serializer {
public:
    template <typename Ptr>
    std::vector<std::uint8_t> Run(const Ptr& root) {
        const ObjectId rootId = ids_.Get(root.get()).id;
        out_.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        out_.I32(rootId);
        out_.I32(-1);
        out_.I32(1);
        out_.I32(0);
        queue_.push_back({rootId, root});
        while (!queue_.empty()) {
            const Pending next = queue_.front();
            queue_.pop_front();
            if (const auto* owner = std::get_if<OutClassPtr>(&next.object)) {
                WriteClass(**owner, next.id);
            } else {
                WriteArray(*std::get<OutArrayPtr>(next.object), next.id);
            }
        }
        out_.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return out_.Take();
    }

private:
    struct Pending {
        ObjectId id;
        std::variant<OutClassPtr, OutArrayPtr> object;
    };

    ObjectId Library(const std::string& name) {
        if (name.empty()) return 0;
        const auto [slot, inserted] = libraries_.try_emplace(name, 0);
        if (!inserted) return slot->second;
        // The map node is this library's identity for the id counter.
        slot->second = ids_.Get(&slot->first).id;
        out_.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        out_.I32(slot->second);
        out_.LengthPrefixedString(name);
        return slot->second;
    }

    // The library a member's value comes from (its declared type's when the value is null).
    static const std::string& MemberLibrary(const OutMember& member) {
        if (const auto* owner = std::get_if<OutClassPtr>(&member.value)) return (*owner)->library;
        if (const auto* array = std::get_if<OutArrayPtr>(&member.value)) return (*array)->element.library;
        return member.type.library;
    }

    void WriteClass(const OutClass& owner, ObjectId id) {
        const ObjectId libraryId = Library(owner.library);
        for (const OutMember& member : owner.members) {
            if (member.type.kind == BinaryType::Primitive || member.type.kind == BinaryType::String) continue;
            Library(MemberLibrary(member));
            Library(member.type.library);
        }
        WriteClassHeader(owner, id, libraryId);
        for (const OutMember& member : owner.members) WriteMember(member);
    }

    void WriteClassHeader(const OutClass& owner, ObjectId id, ObjectId libraryId) {
        const auto known = classMaps_.find(owner.name);
        if (known != classMaps_.end() && SameLayout(*known->second.layout, owner)) {
            out_.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            out_.I32(id);
            out_.I32(known->second.id);
            return;
        }
        out_.U8(static_cast<std::uint8_t>(libraryId != 0 ? RecordType::ClassWithMembersAndTypes
                                                         : RecordType::SystemClassWithMembersAndTypes));
        out_.I32(id);
        out_.LengthPrefixedString(owner.name);
        out_.I32(static_cast<std::int32_t>(owner.members.size()));
        for (const OutMember& member : owner.members) out_.LengthPrefixedString(member.name);
        for (const OutMember& member : owner.members) out_.U8(static_cast<std::uint8_t>(member.type.kind));
        for (const OutMember& member : owner.members) AdditionalInfo(member.type);
        if (libraryId != 0) out_.I32(libraryId);
        classMaps_.try_emplace(owner.name, ClassMap{id, &owner});
    }

    void AdditionalInfo(const DeclaredType& type) {
        switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: out_.U8(static_cast<std::uint8_t>(type.primitive)); break;
        case BinaryType::SystemClass: out_.LengthPrefixedString(type.className); break;
        case BinaryType::Class:
            out_.LengthPrefixedString(type.className);
            out_.I32(Library(type.library));
            break;
        default: break;
        }
    }

    void WriteMember(const OutMember& member) {
        if (member.type.kind != BinaryType::Primitive) {
            return WriteValue(member.value, member.type.kind == BinaryType::Object);
        }
        const Value* primitive = std::get_if<Value>(&member.value);
        if (primitive == nullptr || PrimitiveTypeOf(*primitive) != member.type.primitive) {
            throw std::logic_error("member " + member.name + " does not hold its declared primitive");
        }
        out_.Primitive(*primitive);
    }

    void WriteValue(const OutValue& value, bool objectSlot) {
        if (std::holds_alternative<Null>(value)) {
            out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (const auto* primitive = std::get_if<Value>(&value)) {
            const PrimitiveType type = PrimitiveTypeOf(*primitive);
            if (!objectSlot || type == PrimitiveType::None) {
                throw std::logic_error("a boxed primitive outside a slot typed Object");
            }
            out_.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
            out_.U8(static_cast<std::uint8_t>(type));
            out_.Primitive(*primitive);
        } else if (const auto* text = std::get_if<OutStringPtr>(&value)) {
            WriteString(**text, text->get());
        } else if (const auto* owner = std::get_if<OutClassPtr>(&value)) {
            // A struct is written in place, except in a slot typed Object, where it is boxed
            // and becomes an object of its own.
            if ((*owner)->valueType && !objectSlot) {
                WriteClass(**owner, ids_.ValueTypeId());
            } else {
                Reference(Schedule(*owner, owner->get()));
            }
        } else {
            const auto& array = std::get<OutArrayPtr>(value);
            Reference(Schedule(array, array.get()));
        }
    }

    void WriteString(const OutString& text, const void* identity) {
        const IdGenerator::Id id = ids_.Get(identity);
        if (!id.isNew) return Reference(id.id);
        out_.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
        out_.I32(id.id);
        out_.LengthPrefixedString(text.text);
    }

    template <typename Ptr>
    ObjectId Schedule(const Ptr& object, const void* identity) {
        const IdGenerator::Id id = ids_.Get(identity);
        if (id.isNew) queue_.push_back({id.id, object});
        return id.id;
    }

    void Reference(ObjectId id) {
        out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out_.I32(id);
    }

    void WriteArray(const OutArray& array, ObjectId id) {
        const auto length = static_cast<std::int32_t>(array.items.size());
        const bool single = array.lengths.size() <= 1;
        if (single && array.element.kind == BinaryType::Primitive) {
            out_.U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
            out_.I32(id);
            out_.I32(length);
            out_.U8(static_cast<std::uint8_t>(array.element.primitive));
            return WritePrimitives(array);
        }
        if (single && (array.element.kind == BinaryType::String || array.element.kind == BinaryType::Object)) {
            out_.U8(static_cast<std::uint8_t>(array.element.kind == BinaryType::String ? RecordType::ArraySingleString
                                                                                       : RecordType::ArraySingleObject));
            out_.I32(id);
            out_.I32(length);
            return WriteElements(array);
        }
        Library(array.element.library);
        out_.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        out_.I32(id);
        out_.U8(static_cast<std::uint8_t>(single ? BinaryArrayType::Single : BinaryArrayType::Rectangular));
        out_.I32(single ? 1 : static_cast<std::int32_t>(array.lengths.size()));
        if (single) {
            out_.I32(length);
        } else {
            for (std::int32_t dimension : array.lengths) out_.I32(dimension);
        }
        out_.U8(static_cast<std::uint8_t>(array.element.kind));
        AdditionalInfo(array.element);
        if (array.element.kind == BinaryType::Primitive) return WritePrimitives(array);
        WriteElements(array);
    }

    void WritePrimitives(const OutArray& array) {
        for (const OutValue& item : array.items) out_.Primitive(std::get<Value>(item));
    }

    void WriteElements(const OutArray& array) {
        std::int32_t nulls = 0;
        for (const OutValue& item : array.items) {
            if (std::holds_alternative<Null>(item)) {
                ++nulls;
                continue;
            }
            WriteNullRun(nulls);
            nulls = 0;
            WriteValue(item, array.element.kind == BinaryType::Object);
        }
        WriteNullRun(nulls);
    }

    void WriteNullRun(std::int32_t count) {
        if (count == 0) return;
        if (count == 1) return out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        if (count < 256) {
            out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            return out_.U8(static_cast<std::uint8_t>(count));
        }
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        out_.I32(count);
    }

    ByteWriter out_;
    IdGenerator ids_;
    std::deque<Pending> queue_;
    std::map<std::string, ObjectId> libraries_;
    std::unordered_map<std::string, ClassMap> classMaps_;
};

} // namespace

std::vector<std::uint8_t> Writer::Write(const OutClassPtr& root) { return Serializer().Run(root); }

std::vector<std::uint8_t> Writer::Write(const OutArrayPtr& root) { return Serializer().Run(root); }

} // namespace Platform::Nrbf
