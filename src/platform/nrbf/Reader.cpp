#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <new>
#include <unordered_map>

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/GraphCheck.h"

namespace Platform::Nrbf {
namespace {

struct MemberType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
};

struct Metadata {
    std::shared_ptr<const ClassInfo> info;
    std::vector<MemberType> types;
};

// What a record that stands for a value gave: a value, or a run of nulls (arrays only).
struct Slot {
    Value value;
    std::size_t nulls = 0;
};

class StreamParser {
public:
    StreamParser(std::span<const std::uint8_t> bytes, const Limits& limits)
        : in_(bytes), limits_(limits) {}

    Graph Parse() {
        const ObjectId rootId = Header();
        for (;;) {
            const auto type = static_cast<RecordType>(in_.U8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                Library();
                continue;
            }
            if (!DefinesObject(type)) {
                in_.Fail("record type " + std::to_string(static_cast<int>(type)) +
                         " cannot stand at the top level");
            }
            ObjectRecord(type);
        }
        CheckGraph(graph_, rootId);
        graph_.SetRoot(Ref{rootId});
        return std::move(graph_);
    }

private:
    static bool DefinesObject(RecordType type) {
        switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return true;
        default: return false;
        }
    }

    ObjectId Header() {
        if (in_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            in_.Fail("the stream does not start with a stream header");
        }
        const ObjectId rootId = in_.I32();
        in_.I32(); // header id: used only by remoting messages
        const std::int32_t major = in_.I32();
        const std::int32_t minor = in_.I32();
        if (major != 1 || minor != 0) {
            in_.Fail("unsupported format version " + std::to_string(major) + "." +
                     std::to_string(minor));
        }
        return rootId;
    }

    void Library() {
        const ObjectId id = in_.I32();
        std::string name = in_.LengthPrefixedString(limits_.maxStringBytes);
        if (!libraries_.try_emplace(id, std::move(name)).second) {
            in_.Fail("library id " + std::to_string(id) + " is defined twice");
        }
    }

    // A record that defines an object (class, string or array); gives a reference to it.
    Value ObjectRecord(RecordType type) {
        if (++depth_ > limits_.maxDepth) in_.Fail("records nest deeper than the limit");
        Value result;
        switch (type) {
        case RecordType::BinaryObjectString: result = StringRecord(); break;
        case RecordType::BinaryArray: result = BinaryArrayRecord(); break;
        case RecordType::ArraySinglePrimitive: result = PrimitiveArrayRecord(); break;
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: result = SingleArrayRecord(); break;
        default: result = ClassRecord(type); break;
        }
        --depth_;
        return result;
    }

    Slot ValueRecord(bool inArray) {
        for (;;) {
            const std::uint8_t code = in_.U8();
            const auto type = static_cast<RecordType>(code);
            switch (type) {
            case RecordType::BinaryLibrary: Library(); continue;
            case RecordType::ObjectNull: return Slot{Null{}};
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!inArray) in_.Fail("a run of nulls outside an array");
                const std::int64_t count =
                    type == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.I32();
                if (count < 1) in_.Fail("a run of nulls has no length");
                return Slot{Null{}, static_cast<std::size_t>(count)};
            }
            case RecordType::MemberReference: return Slot{Ref{in_.I32()}};
            case RecordType::MemberPrimitiveTyped: return Slot{Primitive(PrimitiveCode())};
            default:
                if (DefinesObject(type)) return Slot{ObjectRecord(type)};
                in_.Fail("record type " + std::to_string(code) + " where a value was expected");
            }
        }
    }

    PrimitiveType PrimitiveCode() {
        const std::uint8_t code = in_.U8();
        if (!IsStorablePrimitive(code)) in_.Fail("unknown primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }

    MemberType AdditionalInfo(std::uint8_t code) {
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in_.Fail("unknown member type " + std::to_string(code));
        }
        MemberType type{static_cast<BinaryType>(code)};
        switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: type.primitive = PrimitiveCode(); break;
        case BinaryType::SystemClass: in_.LengthPrefixedString(limits_.maxStringBytes); break;
        case BinaryType::Class:
            in_.LengthPrefixedString(limits_.maxStringBytes);
            in_.I32(); // the library of the member's class; the values carry their own
            break;
        default: break;
        }
        return type;
    }

    std::shared_ptr<const Metadata> ClassMetadata(RecordType type, ObjectId& id) {
        id = in_.I32();
        if (type == RecordType::ClassWithId) {
            const ObjectId metadataId = in_.I32();
            const auto found = metadata_.find(metadataId);
            if (found == metadata_.end()) {
                in_.Fail("object " + std::to_string(id) + " refers to class metadata " +
                         std::to_string(metadataId) + ", which comes nowhere before it");
            }
            return found->second;
        }
        auto info = std::make_shared<ClassInfo>();
        info->name = in_.LengthPrefixedString(limits_.maxStringBytes);
        const std::int32_t count = in_.I32();
        if (count < 0 || count > limits_.maxMembers) {
            in_.Fail("class " + info->name + " has " + std::to_string(count) + " members");
        }
        for (std::int32_t i = 0; i < count; ++i) {
            info->memberNames.push_back(in_.LengthPrefixedString(limits_.maxStringBytes));
        }
        auto metadata = std::make_shared<Metadata>();
        metadata->types.resize(static_cast<std::size_t>(count));
        const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                           type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            std::vector<std::uint8_t> codes;
            for (std::int32_t i = 0; i < count; ++i) codes.push_back(in_.U8());
            for (std::int32_t i = 0; i < count; ++i) {
                metadata->types[static_cast<std::size_t>(i)] = AdditionalInfo(codes[static_cast<std::size_t>(i)]);
            }
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            const ObjectId libraryId = in_.I32();
            const auto library = libraries_.find(libraryId);
            if (library == libraries_.end()) {
                in_.Fail("class " + info->name + " names library " + std::to_string(libraryId) +
                         ", which comes nowhere before it");
            }
            info->library = library->second;
        }
        metadata->info = std::move(info);
        metadata_[id] = metadata;
        return metadata;
    }

    Value ClassRecord(RecordType type) {
        ObjectId id = 0;
        const auto metadata = ClassMetadata(type, id);
        Spend(metadata->types.size());
        ClassObject object{metadata->info, {}};
        object.values.reserve(metadata->types.size());
        for (const MemberType& member : metadata->types) {
            if (member.kind == BinaryType::Primitive) {
                object.values.push_back(Primitive(member.primitive));
            } else {
                object.values.push_back(ValueRecord(false).value);
            }
        }
        return Register(id, std::move(object));
    }

    Value StringRecord() {
        const ObjectId id = in_.I32();
        return Register(id, StringObject{in_.LengthPrefixedString(limits_.maxStringBytes)});
    }

    std::int32_t ArrayLength() {
        const std::int32_t length = in_.I32();
        if (length < 0 || length > limits_.maxArrayLength) {
            in_.Fail("an array length of " + std::to_string(length) + " is out of bounds");
        }
        return length;
    }

    Value SingleArrayRecord() {
        const ObjectId id = in_.I32();
        ArrayObject array;
        array.lengths.push_back(ArrayLength());
        array.lowerBounds.push_back(0);
        array.elements = RecordElements(static_cast<std::size_t>(array.lengths[0]));
        return Register(id, std::move(array));
    }

    Value PrimitiveArrayRecord() {
        const ObjectId id = in_.I32();
        ArrayObject array;
        array.lengths.push_back(ArrayLength());
        array.lowerBounds.push_back(0);
        array.elements = PrimitiveElements(static_cast<std::size_t>(array.lengths[0]), PrimitiveCode());
        return Register(id, std::move(array));
    }

    Value BinaryArrayRecord() {
        const ObjectId id = in_.I32();
        const std::uint8_t shape = in_.U8();
        if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            in_.Fail("unknown array shape " + std::to_string(shape));
        }
        const auto arrayType = static_cast<BinaryArrayType>(shape);
        const std::int32_t rank = in_.I32();
        const bool rectangular = arrayType == BinaryArrayType::Rectangular ||
                                 arrayType == BinaryArrayType::RectangularOffset;
        if (rank < 1 || rank > limits_.maxRank || (!rectangular && rank != 1)) {
            in_.Fail("an array of rank " + std::to_string(rank) + " is not possible here");
        }
        ArrayObject array;
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            array.lengths.push_back(ArrayLength());
            total *= array.lengths.back();
            if (total > limits_.maxArrayLength) in_.Fail("an array has more elements than the limit");
        }
        const bool offset = arrayType == BinaryArrayType::SingleOffset ||
                            arrayType == BinaryArrayType::JaggedOffset ||
                            arrayType == BinaryArrayType::RectangularOffset;
        for (std::int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(offset ? in_.I32() : 0);
        const MemberType element = AdditionalInfo(in_.U8());
        const auto count = static_cast<std::size_t>(total);
        array.elements = element.kind == BinaryType::Primitive
                             ? PrimitiveElements(count, element.primitive)
                             : RecordElements(count);
        return Register(id, std::move(array));
    }

    std::vector<Value> PrimitiveElements(std::size_t count, PrimitiveType type) {
        // Every raw primitive takes at least one byte, so the stream bounds the allocation.
        if (count > in_.Remaining()) in_.Fail("an array is longer than the rest of the stream");
        Spend(count);
        std::vector<Value> elements;
        elements.reserve(count);
        for (std::size_t i = 0; i < count; ++i) elements.push_back(Primitive(type));
        return elements;
    }

    std::vector<Value> RecordElements(std::size_t count) {
        Spend(count);
        std::vector<Value> elements;
        elements.reserve(std::min(count, in_.Remaining()));
        while (elements.size() < count) {
            Slot slot = ValueRecord(true);
            if (slot.nulls == 0) {
                elements.push_back(std::move(slot.value));
                continue;
            }
            if (slot.nulls > count - elements.size()) in_.Fail("a run of nulls overruns its array");
            elements.insert(elements.end(), slot.nulls, Null{});
        }
        return elements;
    }

    Value Primitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean: return in_.U8() != 0;
        case PrimitiveType::Byte: return in_.U8();
        case PrimitiveType::SByte: return static_cast<std::int8_t>(in_.U8());
        case PrimitiveType::Char: return Char{in_.Utf8Char()};
        case PrimitiveType::Decimal: return DecimalText();
        case PrimitiveType::Double: return std::bit_cast<double>(in_.U64());
        case PrimitiveType::Int16: return static_cast<std::int16_t>(in_.U16());
        case PrimitiveType::Int32: return in_.I32();
        case PrimitiveType::Int64: return in_.I64();
        case PrimitiveType::Single: return std::bit_cast<float>(in_.U32());
        case PrimitiveType::TimeSpan: return TimeSpan{in_.I64()};
        case PrimitiveType::DateTime: {
            const std::uint64_t raw = in_.U64();
            return DateTime{static_cast<std::int64_t>(raw & 0x3FFFFFFFFFFFFFFFull),
                            static_cast<std::uint8_t>(raw >> 62)};
        }
        case PrimitiveType::UInt16: return in_.U16();
        case PrimitiveType::UInt32: return in_.U32();
        case PrimitiveType::UInt64: return in_.U64();
        default: in_.Fail("primitive type " + std::string(PrimitiveTypeName(type)) + " has no value");
        }
    }

    Decimal DecimalText() {
        std::string text = in_.LengthPrefixedString(64);
        const bool plausible =
            !text.empty() && text.find_first_not_of("0123456789+-.eE") == std::string::npos;
        if (!plausible) in_.Fail("a decimal's text is not a number");
        return Decimal{std::move(text)};
    }

    template <typename Body>
    Value Register(ObjectId id, Body body) {
        if (id == 0) in_.Fail("an object has the id 0");
        if (graph_.ObjectCount() >= limits_.maxObjects) in_.Fail("the stream holds more objects than the limit");
        if (!graph_.Add(Object{id, std::move(body)})) {
            in_.Fail("object id " + std::to_string(id) + " is defined twice");
        }
        return Ref{id};
    }

    void Spend(std::size_t count) {
        if (count > limits_.maxValues - values_) in_.Fail("the stream holds more values than the limit");
        values_ += count;
    }

    ByteReader in_;
    const Limits& limits_;
    Graph graph_;
    std::unordered_map<ObjectId, std::string> libraries_;
    std::unordered_map<ObjectId, std::shared_ptr<const Metadata>> metadata_;
    std::size_t values_ = 0;
    int depth_ = 0;
};

} // namespace

Result<Graph> Reader::Read(std::span<const std::uint8_t> bytes, const Limits& limits) {
    if (bytes.size() > limits.maxStreamBytes) {
        return Result<Graph>::Fail("the stream is larger than the limit of " +
                                   std::to_string(limits.maxStreamBytes) + " bytes");
    }
    try {
        return Result<Graph>::Ok(StreamParser(bytes, limits).Parse());
    } catch (const FormatError& error) {
        return Result<Graph>::Fail(error.what());
    } catch (const std::bad_alloc&) {
        return Result<Graph>::Fail("not enough memory to read the stream");
    }
}

} // namespace Platform::Nrbf
