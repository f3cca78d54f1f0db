#include "engine/audio/WavFile.h"

#include <fstream>
#include <optional>
#include <string_view>

namespace Engine {
namespace {

constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint16_t U16(std::span<const std::uint8_t> at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

bool Tag(std::span<const std::uint8_t> at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(at.data()), 4) == tag;
}

// The format chunk, or the reason it is not one we can play.
std::optional<std::string> ReadFormat(std::span<const std::uint8_t> chunk, WavFormat& format) {
    if (chunk.size() < 16) return "the format chunk is too short";
    format.encoding = U16(chunk.subspan(0));
    format.channels = U16(chunk.subspan(2));
    format.sampleRate = U32(chunk.subspan(4));
    format.blockAlign = U16(chunk.subspan(12));
    format.bitsPerSample = U16(chunk.subspan(14));
    if (format.encoding == kExtensible) {
        // The sub-format GUID starts with the plain format tag.
        if (chunk.size() < 26) return "the extensible format chunk is too short";
        format.encoding = U16(chunk.subspan(24));
    }
    const bool pcm = format.encoding == WavFormat::kPcm &&
                     (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                      format.bitsPerSample == 24 || format.bitsPerSample == 32);
    const bool floating = format.encoding == WavFormat::kFloat && format.bitsPerSample == 32;
    if (!pcm && !floating) return "unsupported sample encoding " + std::to_string(format.encoding) + " with " +
                                  std::to_string(format.bitsPerSample) + " bits";
    if (format.channels == 0 || format.sampleRate == 0) return "no channels or no sample rate";
    if (format.blockAlign != format.channels * (format.bitsPerSample / 8)) return "inconsistent block size";
    return std::nullopt;
}

} // namespace

WavFile WavFile::Failed(std::string error) {
    WavFile file;
    file.error_ = std::move(error);
    return file;
}

WavFile WavFile::Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !Tag(bytes, "RIFF") || !Tag(bytes.subspan(8), "WAVE")) {
        return Failed("not a RIFF/WAVE file");
    }
    WavFile file;
    bool haveFormat = false;
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const auto header = bytes.subspan(at, 8);
        const std::uint32_t size = U32(header.subspan(4));
        at += 8;
        if (size > bytes.size() - at) return Failed("a chunk runs past the end of the file");
        const auto body = bytes.subspan(at, size);
        if (Tag(header, "fmt ")) {
            if (auto problem = ReadFormat(body, file.format_)) return Failed(*problem);
            haveFormat = true;
        } else if (Tag(header, "data")) {
            if (!haveFormat) return Failed("the data chunk comes before the format chunk");
            if (size % file.format_.blockAlign != 0) return Failed("the data chunk holds a partial frame");
            file.data_.assign(body.begin(), body.end());
            return file;
        }
        // Chunks are padded to an even length.
        at += size + (size & 1u);
        if (at > bytes.size()) break;
    }
    return Failed(haveFormat ? "no data chunk" : "no format chunk");
}

WavFile WavFile::Load(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return Failed("cannot read " + file.string() + ": " + error.message());
    if (size > kMaxFileBytes) return Failed(file.string() + " is larger than the limit for a sound file");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return Failed("cannot read " + file.string());
    }
    WavFile parsed = Parse(bytes);
    if (!parsed.ok()) parsed.error_ = file.string() + ": " + parsed.error_;
    return parsed;
}

std::uint32_t WavFile::FrameCount() const {
    return format_.blockAlign == 0 ? 0 : static_cast<std::uint32_t>(data_.size() / format_.blockAlign);
}

double WavFile::DurationSeconds() const {
    return format_.sampleRate == 0 ? 0.0 : static_cast<double>(FrameCount()) / format_.sampleRate;
}

} // namespace Engine
