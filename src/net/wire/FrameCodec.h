#pragma once
// Frames on the game server's TCP stream: a 4-byte big-endian length L (1..kMaxFrameLength)
// followed by L bytes holding exactly one MessagePack map with string keys. The decoder is fed
// whatever the socket delivered and hands out whole messages; it never holds more than one
// frame's worth of bytes beyond what it was last fed, whatever a peer sends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "net/wire/Object.h"

namespace Tavo::Wire {

inline constexpr std::uint32_t kMaxFrameLength = 262144;
inline constexpr std::size_t kFrameHeaderLength = 4;

// The MessagePack bytes of one map, without the length.
std::string EncodePayload(const Object& message);
// The length and the payload, ready for the socket.
std::string EncodeFrame(const Object& message);

// What went wrong with a payload or a frame; the text names it for the log.
struct DecodeError {
    std::string reason;
};
std::variant<Object, DecodeError> DecodePayload(std::string_view payload);

class FrameDecoder {
public:
    struct NeedMore {};
    using Result = std::variant<NeedMore, Object, DecodeError>;

    void Feed(std::string_view bytes);
    // The next whole message, NeedMore until one is complete, or the error that ends the stream
    // (after an error the decoder keeps answering it).
    Result Next();
    // Bytes fed and not yet handed out.
    std::size_t Buffered() const { return buffer_.size() - start_; }

private:
    std::string buffer_;
    std::size_t start_ = 0;
    std::string failed_;
};

} // namespace Tavo::Wire
