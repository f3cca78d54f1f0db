#include "server/support/Outbox.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ServerTest {

std::vector<std::string> OutboxMessages(const std::filesystem::path& outbox) {
    std::vector<std::filesystem::path> files;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(outbox, code)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> messages;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        messages.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return messages;
}

std::string LinkCode(const std::string& message, const std::string& path) {
    const std::size_t at = message.find(path + "?c=");
    if (at == std::string::npos) return {};
    const std::size_t start = at + path.size() + 3;
    const std::size_t end = message.find_first_of("\r\n ", start);
    return message.substr(start, end - start);
}

} // namespace ServerTest
