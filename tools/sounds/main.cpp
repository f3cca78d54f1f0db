// ludara-sounds: writes the client's synthesised sounds as WAV files, by default into the
// project's assets/sounds/. The output is the same byte for byte on every run.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "tools/sounds/SoundBank.h"

int main(int argc, char** argv) {
    using Tavo::Ludara::SoundTool::SoundBank;
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with("-"))) {
        std::cerr << "usage: ludara-sounds [FOLDER]   (default: " << LUDARA_SOUNDS_DIR << ")\n";
        return 2;
    }
    const std::filesystem::path folder = argc == 2 ? argv[1] : LUDARA_SOUNDS_DIR;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "ludara-sounds: cannot create " << folder.string() << ": " << error.message() << '\n';
        return 1;
    }
    for (const auto& sound : SoundBank::All()) {
        const auto file = folder / (sound.name + ".wav");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(sound.wav.data()), static_cast<std::streamsize>(sound.wav.size()));
        if (!out.flush()) {
            std::cerr << "ludara-sounds: cannot write " << file.string() << '\n';
            return 1;
        }
        std::cout << file.string() << " (" << sound.wav.size() << " bytes)\n";
    }
    return 0;
}
