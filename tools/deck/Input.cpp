#include "tools/deck/Input.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Tavo::Ludara::DeckTool {

int Refuse(const std::filesystem::path& path, const std::string& reason, std::ostream& err) {
    err << "ludara-deck: " << path.string() << ": " << reason << '\n';
    return 1;
}

std::optional<std::vector<std::uint8_t>> ReadInput(const std::filesystem::path& path, std::ostream& err) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Refuse(path, std::filesystem::exists(path, error) ? "not a regular file" : "no such file", err);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        Refuse(path, "cannot be read", err);
        return std::nullopt;
    }
    return bytes;
}

} // namespace Tavo::Ludara::DeckTool
