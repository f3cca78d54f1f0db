// Frames on the wire: what is encoded decodes to the same map however the bytes are split, and
// every way a frame can break the format is refused with a reason, without holding more than a
// frame's worth of bytes.

#include <gtest/gtest.h>

#include <string>

#include "net/wire/FrameCodec.h"

namespace {

using namespace Tavo::Wire;

// Mixes the kinds of value a payload can hold, with null, a negative number, a fraction, a bool
// and an empty map inside a list, so one comparison covers them together.
const Object kMessage{{"k", "ext"},
                      {"cmd", "h"},
                      {"room", nullptr},
                      {"params", Object{{"n", -70000}, {"f", 0.25}, {"ok", false}, {"list", Array{1, "a", Object{}}}}}};

// The length prefix by hand, highest byte first: 258 gives the bytes 0, 0, 1, 2.
std::string Header(std::uint32_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}

TEST(FrameCodec, FramesSplitAnywhereDecodeToTheSameMessages) {
    const std::string stream = EncodeFrame(kMessage) + EncodeFrame(Object{{"k", "bye"}});
    // The prefix counts the payload only, not its own four bytes.
    EXPECT_EQ(stream.substr(0, 4), Header(static_cast<std::uint32_t>(EncodePayload(kMessage).size())));
    // Steps of 1 and 3 cut through the four-byte prefix itself, 7 cuts inside the payload, and the
    // full size delivers both frames in one Feed.
    for (std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{7}, stream.size()}) {
        FrameDecoder decoder;
        std::vector<Object> messages;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            decoder.Feed(std::string_view(stream).substr(at, step));
            // Next is called until it gives no message, because one Feed may complete several
            // frames; stopping after the first would leave the second in the buffer.
            for (auto next = decoder.Next(); std::holds_alternative<Object>(next); next = decoder.Next()) {
                messages.push_back(std::get<Object>(next));
            }
        }
        ASSERT_EQ(messages.size(), 2u) << "fed " << step << " bytes at a time";
        EXPECT_EQ(messages[0], kMessage);
        EXPECT_EQ(messages[1].GetString("k"), "bye");
        EXPECT_EQ(decoder.Buffered(), 0u);
    }
}

TEST(FrameCodec, BrokenFramesAreRefusedWithTheirReason) {
    // Each prefix matches the bytes that follow, except in the first two cases, so the refusal
    // comes from the payload and not from waiting for more. The zero byte of the binary case is
    // added as a std::string, since in a plain literal it would end the text.
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"length 0", Header(0), "length 0"},
        {"over the limit", Header(kMaxFrameLength + 1), "over the limit"},
        {"not MessagePack", Header(1) + "\xc1", "not MessagePack"},
        {"cut inside the map", Header(2) + "\x81\xa1", "not MessagePack"},
        {"an array", Header(2) + "\x91\x01", "not a map"},
        {"an integer key", Header(3) + "\x81\x01\xc0", "not a string"},
        {"binary data", Header(5) + "\x81\xa1k\xc4" + std::string(1, '\0'), "binary"},
        {"bytes after the map", Header(2) + "\x80\x80", "after the map"},
        {"four billion elements claimed", Header(5) + "\xdd\xff\xff\xff\xff", "not MessagePack"},
    };
    for (const auto& c : cases) {
        FrameDecoder decoder;
        decoder.Feed(c.bytes);
        const auto result = decoder.Next();
        ASSERT_TRUE(std::holds_alternative<DecodeError>(result)) << c.what;
        EXPECT_NE(std::get<DecodeError>(result).reason.find(c.reason), std::string::npos)
            << c.what << ": " << std::get<DecodeError>(result).reason;
        // The stream is over: more bytes change nothing.
        decoder.Feed(EncodeFrame(kMessage));
        EXPECT_TRUE(std::holds_alternative<DecodeError>(decoder.Next())) << c.what;
    }
}

TEST(FrameCodec, TheLargestFramePassesAndNestingHasALimit) {
    // The 16 bytes leave room for everything but the padding: 1 for the map, 2 for "k", 4 for
    // "ext", 4 for "pad" and at most 5 for the header of the long string.
    Object big{{"k", "ext"}, {"pad", std::string(kMaxFrameLength - 16, 'x')}};
    const std::string frame = EncodeFrame(big);
    ASSERT_LE(frame.size() - kFrameHeaderLength, kMaxFrameLength);
    FrameDecoder decoder;
    decoder.Feed(frame);
    EXPECT_EQ(std::get<Object>(decoder.Next()), big);

    Object deep{{"k", "x"}};
    // Each round wraps the last map in another, giving 41 maps in all. Encoding takes them; the
    // decoder is the side that sets the limit.
    for (int level = 0; level < 40; ++level) deep = Object{{"in", deep}};
    EXPECT_TRUE(std::holds_alternative<DecodeError>(DecodePayload(EncodePayload(deep))));
}

TEST(FrameCodec, AFrameAnnouncedOverTheLimitIsRefusedBeforeItsBytesArrive) {
    FrameDecoder decoder;
    // Only the four prefix bytes are fed. The decoder must answer with an error at once instead of
    // asking for the 2,147,483,647 bytes announced, and keep nothing buffered.
    decoder.Feed(Header(0x7FFFFFFF));
    EXPECT_TRUE(std::holds_alternative<DecodeError>(decoder.Next()));
    EXPECT_EQ(decoder.Buffered(), 0u);
}

} // namespace
