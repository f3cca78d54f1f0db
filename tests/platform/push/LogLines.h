#pragma once
// The debug log's lines, in order, written while it lives (every level, Debug included).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace PushTest {

class LogLines {
public:
    struct Line {
        Platform::LogLevel level;
        std::string text;
    };

    LogLines() {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Debug);
        Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogLines() {
        Platform::Log::SetSink({});
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Info);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : lines_) texts.push_back(line.text);
        return texts;
    }
    // The lines that contain `part`.
    std::vector<Line> Containing(std::string_view part) const {
        std::vector<Line> found;
        for (const Line& line : lines_) {
            if (line.text.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

} // namespace PushTest
