#pragma once
// Builds WAV files byte by byte for the audio tests, so each case can bend one field.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>


namespace AudioTesting {

// What a test WAV file is made of: the fields of its format chunk and its length in frames (the
// engine's own Engine::WavFormat is what parsing reads back).
struct WavFormat {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    std::uint32_t frames = 8000;
};

class WavBytes {
public:
    std::vector<std::uint8_t> bytes;

    WavBytes& Tag(std::string_view tag) {
        bytes.insert(bytes.end(), tag.begin(), tag.end());
        return *this;
    }
    WavBytes& U16(std::uint32_t value) { return Little(value, 2); }
    WavBytes& U32(std::uint32_t value) { return Little(value, 4); }
    WavBytes& Fill(std::size_t count, std::uint8_t value = 0) {
        bytes.insert(bytes.end(), count, value);
        return *this;
    }

    WavBytes& Riff() { return Tag("RIFF").U32(0).Tag("WAVE"); }
    WavBytes& Format(const WavFormat& format) {
        const std::uint16_t block = static_cast<std::uint16_t>(format.channels * format.bitsPerSample / 8);
        return Tag("fmt ").U32(16).U16(format.encoding).U16(format.channels).U32(format.sampleRate)
            .U32(format.sampleRate * block).U16(block).U16(format.bitsPerSample);
    }
    WavBytes& Data(const WavFormat& format) {
        const std::uint32_t size = format.frames * format.channels * format.bitsPerSample / 8;
        return Tag("data").U32(size).Fill(size);
    }

    static std::vector<std::uint8_t> Valid(const WavFormat& format = {}) { return WavBytes().Riff().Format(format).Data(format).bytes; }

    static void Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& content) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    }

private:
    WavBytes& Little(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
};

} // namespace AudioTesting
