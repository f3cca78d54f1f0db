#pragma once
// Collects the log lines written while it lives.

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace PersistenceTest {

class LogCapture {
public:
    LogCapture() {
        Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
            lines_.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { Platform::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines at `level` contain `text`.
    int Count(Platform::LogLevel level, std::string_view text) const {
        int count = 0;
        for (const auto& [lineLevel, line] : lines_) {
            if (lineLevel == level && line.find(text) != std::string::npos) ++count;
        }
        return count;
    }
    std::size_t Size() const { return lines_.size(); }

private:
    std::vector<std::pair<Platform::LogLevel, std::string>> lines_;
};

} // namespace PersistenceTest
