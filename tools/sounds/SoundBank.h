#pragma once
// The client's sounds, synthesised: the button click, the chimes for a right and a wrong answer,
// and the calm background-music loop. All are 16-bit mono WAV at kSampleRate.

#include <cstdint>
#include <string>
#include <vector>

namespace Tavo::Ludara::SoundTool {

struct Sound {
    std::string name;  // the clip name the client plays it by; the file is name + ".wav"
    std::vector<std::uint8_t> wav;
};

class SoundBank {
public:
    static constexpr std::uint32_t kSampleRate = 22050;

    static std::vector<Sound> All();

    static Sound Click();
    static Sound RightAnswer();
    static Sound WrongAnswer();
    static Sound BackgroundLoop();
};

} // namespace Tavo::Ludara::SoundTool
