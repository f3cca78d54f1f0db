#pragma once
// Reading a command's input file, with the reason on failure.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace Tavo::Ludara::DeckTool {

// The whole file; none, with "ludara-deck: PATH: reason" on `err`, when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadInput(const std::filesystem::path& path, std::ostream& err);

// "ludara-deck: PATH: reason" on `err`; returns the exit code for a failed command (1).
int Refuse(const std::filesystem::path& path, const std::string& reason, std::ostream& err);

} // namespace Tavo::Ludara::DeckTool
