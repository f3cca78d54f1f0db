#include "tools/sounds/WavWriter.h"

#include <string_view>

namespace Tavo::Ludara::SoundTool {
namespace {

class Bytes {
public:
    std::vector<std::uint8_t> out;

    Bytes& Tag(std::string_view tag) {
        out.insert(out.end(), tag.begin(), tag.end());
        return *this;
    }
    // RIFF is little-endian whatever the machine.
    Bytes& Little(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
};

} // namespace

std::vector<std::uint8_t> WavWriter::Mono16(std::span<const std::int16_t> samples, std::uint32_t sampleRate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlock = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlock);
    Bytes file;
    file.Tag("RIFF").Little(36 + dataBytes, 4).Tag("WAVE");
    file.Tag("fmt ").Little(16, 4).Little(1, 2).Little(kChannels, 2).Little(sampleRate, 4)
        .Little(sampleRate * kBlock, 4).Little(kBlock, 2).Little(kBits, 2);
    file.Tag("data").Little(dataBytes, 4);
    file.out.reserve(file.out.size() + dataBytes);
    for (std::int16_t sample : samples) file.Little(static_cast<std::uint16_t>(sample), 2);
    return file.out;
}

} // namespace Tavo::Ludara::SoundTool
