#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/WavBytes.h"
#include "support/ScratchFolder.h"

namespace {

using AudioTesting::WavBytes;
using AudioTesting::WavFormat;
using Engine::WavFile;

TEST(WavFileTest, ReadsFormatAndLengthOfSupportedEncodings) {
    const WavFormat formats[] = {
        {.encoding = 1, .channels = 1, .sampleRate = 8000, .bitsPerSample = 16, .frames = 8000},
        {.encoding = 1, .channels = 2, .sampleRate = 44100, .bitsPerSample = 16, .frames = 22050},
        {.encoding = 1, .channels = 1, .sampleRate = 22050, .bitsPerSample = 8, .frames = 11025},
        {.encoding = 3, .channels = 2, .sampleRate = 48000, .bitsPerSample = 32, .frames = 4800},
    };
    for (const auto& format : formats) {
        const WavFile wav = WavFile::Parse(WavBytes::Valid(format));
        ASSERT_TRUE(wav.ok()) << wav.error();
        EXPECT_EQ(wav.format().encoding, format.encoding);
        EXPECT_EQ(wav.format().channels, format.channels);
        EXPECT_EQ(wav.format().sampleRate, format.sampleRate);
        EXPECT_EQ(wav.format().bitsPerSample, format.bitsPerSample);
        EXPECT_EQ(wav.FrameCount(), format.frames);
        EXPECT_DOUBLE_EQ(wav.DurationSeconds(), static_cast<double>(format.frames) / format.sampleRate);
        EXPECT_EQ(wav.data().size(), format.frames * format.channels * format.bitsPerSample / 8u);
    }
}

TEST(WavFileTest, SkipsOtherChunksIncludingOddSizedOnes) {
    const WavFormat format;
    const auto bytes = WavBytes().Riff().Tag("LIST").U32(3).Fill(3, 7).Fill(1).Format(format).Tag("fact").U32(4).U32(0).Data(format).bytes;
    const WavFile wav = WavFile::Parse(bytes);
    ASSERT_TRUE(wav.ok()) << wav.error();
    EXPECT_EQ(wav.FrameCount(), format.frames);
}

TEST(WavFileTest, ExtensibleFormatResolvesToItsSubFormat) {
    const WavFormat format{.channels = 2};
    auto bytes = WavBytes().Riff().Tag("fmt ").U32(40).U16(0xFFFE).U16(2).U32(8000).U32(32000).U16(4).U16(16)
                     .U16(22).U16(16).U32(3).U16(1).Fill(14).Data(format).bytes;
    const WavFile wav = WavFile::Parse(bytes);
    ASSERT_TRUE(wav.ok()) << wav.error();
    EXPECT_EQ(wav.format().encoding, Engine::WavFormat::kPcm);
    EXPECT_EQ(wav.FrameCount(), format.frames);
}

struct BadFile {
    const char* what;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* error;
};

TEST(WavFileTest, DamagedFilesGiveAnErrorInsteadOfData) {
    const WavFormat format;
    const BadFile cases[] = {
        {"empty", [] { return std::vector<std::uint8_t>{}; }, "not a RIFF/WAVE file"},
        {"other container", [&] { return WavBytes().Tag("RIFX").U32(0).Tag("WAVE").Format(format).Data(format).bytes; }, "not a RIFF/WAVE file"},
        {"no format", [&] { return WavBytes().Riff().Data(format).bytes; }, "before the format chunk"},
        {"no data", [&] { return WavBytes().Riff().Format(format).bytes; }, "no data chunk"},
        {"nothing at all", [&] { return WavBytes().Riff().bytes; }, "no format chunk"},
        {"data cut short", [&] { auto b = WavBytes::Valid(format); b.resize(b.size() - 1); return b; }, "past the end"},
        {"huge chunk size", [&] { return WavBytes().Riff().Format(format).Tag("data").U32(0xFFFFFFF0u).Fill(16).bytes; }, "past the end"},
        {"partial frame", [&] { return WavBytes().Riff().Format({.channels = 2}).Tag("data").U32(6).Fill(6).bytes; }, "partial frame"},
        {"short format", [&] { return WavBytes().Riff().Tag("fmt ").U32(8).Fill(8).Data(format).bytes; }, "too short"},
        {"compressed", [&] { return WavBytes().Riff().Format({.encoding = 2, .bitsPerSample = 4}).Data(format).bytes; }, "unsupported sample encoding"},
        {"12-bit", [&] { return WavBytes().Riff().Format({.bitsPerSample = 12}).Data(format).bytes; }, "unsupported sample encoding"},
        {"no channels", [&] { return WavBytes().Riff().Format({.channels = 0}).Data(format).bytes; }, "no channels"},
        {"wrong block size", [&] {
             return WavBytes().Riff().Tag("fmt ").U32(16).U16(1).U16(1).U32(8000).U32(16000).U16(4).U16(16).Data(format).bytes;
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
