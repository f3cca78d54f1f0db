#pragma once
// A RIFF/WAVE file read into memory: its format chunk and its sample data. Reading is bounded
// (file size, chunk sizes checked against what is left) so a damaged file gives an error, never
// an overrun. Integer PCM and 32-bit float data are accepted, plain or in the extensible form.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct WavFormat {
    static constexpr std::uint16_t kPcm = 1;
    static constexpr std::uint16_t kFloat = 3;

    std::uint16_t encoding = 0;  // kPcm or kFloat (the extensible form is resolved to one of them)
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t blockAlign = 0;  // bytes per frame (one sample of every channel)
};

class WavFile {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    static WavFile Parse(std::span<const std::uint8_t> bytes);
    static WavFile Load(const std::filesystem::path& file);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const WavFormat& format() const { return format_; }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::uint32_t FrameCount() const;
    double DurationSeconds() const;

private:
    static WavFile Failed(std::string error);

    WavFormat format_;
    std::vector<std::uint8_t> data_;
    std::string error_;
};

} // namespace Engine
