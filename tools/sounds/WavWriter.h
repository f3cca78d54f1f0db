#pragma once
// Lays out a canonical 44-byte-header RIFF/WAVE file of 16-bit mono PCM samples.

#include <cstdint>
#include <span>
#include <vector>

namespace Tavo::Ludara::SoundTool {

class WavWriter {
public:
    static std::vector<std::uint8_t> Mono16(std::span<const std::int16_t> samples, std::uint32_t sampleRate);
};

} // namespace Tavo::Ludara::SoundTool
