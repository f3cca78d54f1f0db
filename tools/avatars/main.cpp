// ludara-avatars: writes the fifty built-in pictures as SVG files into the client's assets
// (assets/Avatars/) and rendered into the seed of the server's avatar storage
// (server/avatars/seed/). The SVG files are the same byte for byte on every run.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "tools/avatars/PictureSet.h"
#include "tools/avatars/Raster.h"

namespace {

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) std::cerr << "ludara-avatars: cannot create " << folder.string() << ": " << error.message() << '\n';
    return !error;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (out.flush()) return true;
    std::cerr << "ludara-avatars: cannot write " << file.string() << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Tavo::Ludara::AvatarTool;
    if (argc != 1 && argc != 3) {
        std::cerr << "usage: ludara-avatars [SVG_FOLDER SEED_FOLDER]\n  (default: " << LUDARA_AVATAR_SVG_DIR << ' '
                  << LUDARA_AVATAR_SEED_DIR << ")\n";
        return 2;
    }
    const std::filesystem::path svgFolder = argc == 3 ? argv[1] : LUDARA_AVATAR_SVG_DIR;
    const std::filesystem::path seedFolder = argc == 3 ? argv[2] : LUDARA_AVATAR_SEED_DIR;
    if (!MakeFolder(svgFolder) || !MakeFolder(seedFolder)) return 1;
    for (const Picture& picture : AllPictures()) {
        if (!WriteText(svgFolder / (picture.name + ".svg"), picture.svg)) return 1;
        if (const std::string error = RenderTo(picture.svg, seedFolder / picture.served); !error.empty()) {
            std::cerr << "ludara-avatars: " << picture.served << ": " << error << '\n';
            return 1;
        }
    }
    std::cout << "wrote " << AllPictures().size() << " pictures to " << svgFolder.string() << " and "
              << seedFolder.string() << '\n';
    return 0;
}
