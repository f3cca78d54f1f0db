/*
 * Translates between wire tables and length-prefixed MessagePack frames. Encoding walks the value
 * tree recursively into a buffer and puts the length in front. Decoding goes the other way:
 * FrameDecoder collects bytes through Feed, Next cuts out one frame, and DecodePayload unpacks it
 * and converts it to an Object. Errors travel as DecodeError values, and the first one stops a
 * FrameDecoder for good.
 */
#include "net/wire/FrameCodec.h"

#include <msgpack.hpp>

#include "net/wire/Value.h"

namespace Tavo::Wire {
namespace {

// Nesting deeper than this is refused: no message of ours goes past a handful of levels, and the
// conversion below recurses once per level.
constexpr std::size_t kMaxDepth = 32;

// Declared ahead because Pack and PackObject call each other for nested tables.
void Pack(msgpack::packer<msgpack::sbuffer>& out, const Value& value);

void PackObject(msgpack::packer<msgpack::sbuffer>& out, const Object& object) {
    // The count is written before the entries, so exactly that many key and value pairs must
    // follow or the reader loses its place.
    out.pack_map(static_cast<std::uint32_t>(object.size()));
    for (const auto& [key, value] : object) {
        out.pack(key);
        Pack(out, value);
    }
}

void Pack(msgpack::packer<msgpack::sbuffer>& out, const Value& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.pack_nil();
            } else if constexpr (std::is_same_v<T, Array>) {
                out.pack_array(static_cast<std::uint32_t>(v.size()));
                for (const Value& element : v) Pack(out, element);
            } else if constexpr (std::is_same_v<T, Object>) {
                PackObject(out, v);
            } else {
                // What is left are scalars and strings, which the packer writes directly.
                out.pack(v);
            }
        },
        value.storage());
}

std::variant<Value, DecodeError> Convert(const msgpack::object& in, std::size_t depth);

std::variant<Value, DecodeError> ConvertMap(const msgpack::object& in, std::size_t depth) {
    Object object;
    for (std::uint32_t i = 0; i < in.via.map.size; ++i) {
        const msgpack::object_kv& entry = in.via.map.ptr[i];
        if (entry.key.type != msgpack::type::STR) return DecodeError{"a map key that is not a string"};
        auto value = Convert(entry.val, depth + 1);
        if (auto* error = std::get_if<DecodeError>(&value)) return std::move(*error);
        // If a key occurs twice in the payload, the later value replaces the earlier one.
        object.Put(std::string(entry.key.via.str.ptr, entry.key.via.str.size), std::move(std::get<Value>(value)));
    }
    return Value(std::move(object));
}

std::variant<Value, DecodeError> Convert(const msgpack::object& in, std::size_t depth) {
    // The outer map is converted at depth 0 and its values at depth 1, so a value at depth 32
    // passes and one at 33 is refused.
    if (depth > kMaxDepth) return DecodeError{"nested deeper than " + std::to_string(kMaxDepth) + " levels"};
    switch (in.type) {
    case msgpack::type::NIL: return Value();
    case msgpack::type::BOOLEAN: return Value(in.via.boolean);
    case msgpack::type::POSITIVE_INTEGER: return Value(static_cast<std::uint64_t>(in.via.u64));
    case msgpack::type::NEGATIVE_INTEGER: return Value(static_cast<std::int64_t>(in.via.i64));
    // Both widths are read from f64 because msgpack stores an unpacked 32-bit float there as a
    // double.
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: return Value(in.via.f64);
    case msgpack::type::STR: return Value(std::string(in.via.str.ptr, in.via.str.size));
    case msgpack::type::ARRAY: {
        Array array;
        for (std::uint32_t i = 0; i < in.via.array.size; ++i) {
            auto element = Convert(in.via.array.ptr[i], depth + 1);
            if (auto* error = std::get_if<DecodeError>(&element)) return std::move(*error);
            array.Add(std::move(std::get<Value>(element)));
        }
        return Value(std::move(array));
    }
    case msgpack::type::MAP: return ConvertMap(in, depth);
    default: return DecodeError{"a binary or extension value, which the format does not carry"};
    }
}

// The caller must have at least four bytes available. The cast through unsigned char stops bytes
// above 0x7F from being sign-extended where char is signed. Bytes 00 00 01 2C give 1 * 256 + 44 =
// 300.
std::uint32_t ReadLength(const char* bytes) {
    const auto byte = [bytes](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

} // namespace

std::string EncodePayload(const Object& message) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> out(buffer);
    PackObject(out, message);
    return std::string(buffer.data(), buffer.size());
}

// The length is never 0, because even an empty map packs to one byte. No upper limit is checked
// here, so the message must fit kMaxFrameLength for FrameDecoder to accept it.
std::string EncodeFrame(const Object& message) {
    const std::string payload = EncodePayload(message);
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string frame;
    frame.reserve(kFrameHeaderLength + payload.size());
    // Emits the most significant byte first, matching ReadLength: 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<char>((length >> shift) & 0xFF));
    frame += payload;
    return frame;
}

std::variant<Object, DecodeError> DecodePayload(std::string_view payload) {
    // No count inside a payload can exceed its length: these limits stop a small frame from
    // claiming (and making the unpacker allocate for) billions of elements.
    const auto size = payload.size();
    const msgpack::unpack_limit limits(size, size, size, size, size, kMaxDepth);
    msgpack::object_handle handle;
    std::size_t offset = 0;
    // The unpacker throws on malformed or truncated input; catching here turns that into an
    // ordinary DecodeError.
    try {
        handle = msgpack::unpack(payload.data(), size, offset, nullptr, nullptr, limits);
    } catch (const std::exception& error) {
        return DecodeError{std::string("not MessagePack (") + error.what() + ")"};
    }
    // The unpacker stops after one value and leaves offset behind it, so any difference from size
    // means extra bytes in the frame.
    if (offset != size) return DecodeError{"bytes after the map"};
    // Has to precede ConvertMap, which reads the map member of the union without checking the
    // type.
    if (handle.get().type != msgpack::type::MAP) return DecodeError{"not a map"};
    auto converted = ConvertMap(handle.get(), 0);
    if (auto* error = std::get_if<DecodeError>(&converted)) return std::move(*error);
    return std::get<Object>(std::get<Value>(std::move(converted)).storage());
}

void FrameDecoder::Feed(std::string_view bytes) {
    // A non-empty failed_ is the failure flag, so every stored reason must have text. Input after
    // a failure is dropped to keep the buffer from growing.
    if (!failed_.empty()) return;
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    buffer_.append(bytes);
}

FrameDecoder::Result FrameDecoder::Next() {
    if (!failed_.empty()) return DecodeError{failed_};
    if (Buffered() < kFrameHeaderLength) return NeedMore{};
    const std::uint32_t length = ReadLength(buffer_.data() + start_);
    // Checked as soon as the header is in, so an oversized frame is refused without waiting for
    // its body.
    if (length == 0 || length > kMaxFrameLength) {
        failed_ = length == 0 ? "a frame of length 0"
                              : "a frame of " + std::to_string(length) + " bytes, over the limit of " +
                                    std::to_string(kMaxFrameLength);
        buffer_.clear();
        start_ = 0;
        return DecodeError{failed_};
    }
    // start_ has not moved, so the next call reads the same header again.
    if (Buffered() < kFrameHeaderLength + length) return NeedMore{};
    auto decoded = DecodePayload(std::string_view(buffer_).substr(start_ + kFrameHeaderLength, length));
    start_ += kFrameHeaderLength + length;
    // Handed-out bytes are dropped once they are most of the buffer, so a stream of small frames
    // neither grows the buffer nor copies it on every frame.
    if (start_ > buffer_.size() / 2) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    if (auto* error = std::get_if<DecodeError>(&decoded)) {
        failed_ = error->reason;
        return std::move(*error);
    }
    return std::get<Object>(std::move(decoded));
}

} // namespace Tavo::Wire
