// libFuzzer entry for the frame decoder and the typed getters. Built with clang by the
// `wire_frame_fuzzer` target; the seed corpus is ../corpus. Every input must end in messages, a
// wait for more bytes or an error text, never a crash, a hang or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/wire/FrameCodec.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tavo::Wire;
    Platform::Log::SetEchoToStderr(false);
    FrameDecoder decoder;
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data), size));
    for (;;) {
        auto next = decoder.Next();
        const auto* message = std::get_if<Object>(&next);
        if (message == nullptr) break;
        message->GetString("k");
        message->GetInt("room");
        message->GetObject("params");
        message->GetIntArray("ids");
        // What decodes must encode and decode again to the same bytes (a NaN is not equal to itself).
        const std::string encoded = EncodePayload(*message);
        if (EncodePayload(std::get<Object>(DecodePayload(encoded))) != encoded) __builtin_trap();
    }
    return 0;
}
