#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/WavBytes.h"
#include "support/ScratchFolder.h"

namespace {

using AudioTesting::WavBytes;
using AudioTesting::WavSpec;
using Engine::WavFile;
using Engine::WavFormat;

TEST(WavFileTest, ReadsFormatAndLengthOfSupportedEncodings) {
    const WavSpec specs[] = {
        {.encoding = 1, .channels = 1, .sampleRate = 8000, .bitsPerSample = 16, .frames = 8000},
        {.encoding = 1, .channels = 2, .sampleRate = 44100, .bitsPerSample = 16, .frames = 22050},
        {.encoding = 1, .channels = 1, .sampleRate = 22050, .bitsPerSample = 8, .frames = 11025},
        {.encoding = 3, .channels = 2, .sampleRate = 48000, .bitsPerSample = 32, .frames = 4800},
    };
    for (const auto& spec : specs) {
        const WavFile wav = WavFile::Parse(WavBytes::Valid(spec));
        ASSERT_TRUE(wav.ok()) << wav.error();
        EXPECT_EQ(wav.format().encoding, spec.encoding);
        EXPECT_EQ(wav.format().channels, spec.channels);
        EXPECT_EQ(wav.format().sampleRate, spec.sampleRate);
        EXPECT_EQ(wav.format().bitsPerSample, spec.bitsPerSample);
        EXPECT_EQ(wav.FrameCount(), spec.frames);
        EXPECT_DOUBLE_EQ(wav.DurationSeconds(), static_cast<double>(spec.frames) / spec.sampleRate);
        EXPECT_EQ(wav.data().size(), spec.frames * spec.channels * spec.bitsPerSample / 8u);
    }
}

TEST(WavFileTest, SkipsOtherChunksIncludingOddSizedOnes) {
    const WavSpec spec;
    const auto bytes = WavBytes().Riff().Tag("LIST").U32(3).Fill(3, 7).Fill(1).Format(spec).Tag("fact").U32(4).U32(0).Data(spec).bytes;
    const WavFile wav = WavFile::Parse(bytes);
    ASSERT_TRUE(wav.ok()) << wav.error();
    EXPECT_EQ(wav.FrameCount(), spec.frames);
}

TEST(WavFileTest, ExtensibleFormatResolvesToItsSubFormat) {
    const WavSpec spec{.channels = 2};
    auto bytes = WavBytes().Riff().Tag("fmt ").U32(40).U16(0xFFFE).U16(2).U32(8000).U32(32000).U16(4).U16(16)
                     .U16(22).U16(16).U32(3).U16(1).Fill(14).Data(spec).bytes;
    const WavFile wav = WavFile::Parse(bytes);
    ASSERT_TRUE(wav.ok()) << wav.error();
    EXPECT_EQ(wav.format().encoding, WavFormat::kPcm);
    EXPECT_EQ(wav.FrameCount(), spec.frames);
}

struct BadFile {
    const char* what;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* error;
};

TEST(WavFileTest, DamagedFilesGiveAnErrorInsteadOfData) {
    const WavSpec spec;
    const BadFile cases[] = {
        {"empty", [] { return std::vector<std::uint8_t>{}; }, "not a RIFF/WAVE file"},
        {"other container", [&] { return WavBytes().Tag("RIFX").U32(0).Tag("WAVE").Format(spec).Data(spec).bytes; }, "not a RIFF/WAVE file"},
        {"no format", [&] { return WavBytes().Riff().Data(spec).bytes; }, "before the format chunk"},
        {"no data", [&] { return WavBytes().Riff().Format(spec).bytes; }, "no data chunk"},
        {"nothing at all", [&] { return WavBytes().Riff().bytes; }, "no format chunk"},
        {"data cut short", [&] { auto b = WavBytes::Valid(spec); b.resize(b.size() - 1); return b; }, "past the end"},
        {"huge chunk size", [&] { return WavBytes().Riff().Format(spec).Tag("data").U32(0xFFFFFFF0u).Fill(16).bytes; }, "past the end"},
        {"partial frame", [&] { return WavBytes().Riff().Format({.channels = 2}).Tag("data").U32(6).Fill(6).bytes; }, "partial frame"},
        {"short format", [&] { return WavBytes().Riff().Tag("fmt ").U32(8).Fill(8).Data(spec).bytes; }, "too short"},
        {"compressed", [&] { return WavBytes().Riff().Format({.encoding = 2, .bitsPerSample = 4}).Data(spec).bytes; }, "unsupported sample encoding"},
        {"12-bit", [&] { return WavBytes().Riff().Format({.bitsPerSample = 12}).Data(spec).bytes; }, "unsupported sample encoding"},
        {"no channels", [&] { return WavBytes().Riff().Format({.channels = 0}).Data(spec).bytes; }, "no channels"},
        {"wrong block size", [&] {
             return WavBytes().Riff().Tag("fmt ").U32(16).U16(1).U16(1).U32(8000).U32(16000).U16(4).U16(16).Data(spec).bytes;
         }, "inconsistent block size"},
    };
    for (const auto& c : cases) {
        const WavFile wav = WavFile::Parse(c.bytes());
        EXPECT_FALSE(wav.ok()) << c.what;
        EXPECT_NE(wav.error().find(c.error), std::string::npos) << c.what << ": " << wav.error();
        EXPECT_TRUE(wav.data().empty()) << c.what;
    }
}

TEST(WavFileTest, LoadNamesTheFileInItsErrors) {
    const TestSupport::ScratchFolder folder;
    const auto missing = folder.Path() / "missing.wav";
    EXPECT_NE(WavFile::Load(missing).error().find(missing.string()), std::string::npos);

    const auto text = folder.Path() / "text.wav";
    WavBytes::Write(text, WavBytes().Tag("hello, not a sound").bytes);
    const WavFile bad = WavFile::Load(text);
    EXPECT_NE(bad.error().find(text.string()), std::string::npos);
    EXPECT_NE(bad.error().find("not a RIFF/WAVE file"), std::string::npos);

    const auto good = folder.Path() / "good.wav";
    WavBytes::Write(good, WavBytes::Valid());
    EXPECT_TRUE(WavFile::Load(good).ok());
}

} // namespace
