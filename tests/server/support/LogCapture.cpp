#include "server/support/LogCapture.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace ServerTest {

LogCapture::LogCapture() {
    Platform::Log::SetSink([this](Platform::LogLevel, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() { Platform::Log::SetSink({}); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Saw(const std::string& text) const { return LinesWith(text) > 0; }

std::size_t LogCapture::LinesWith(const std::string& text) const {
    const std::vector<std::string> lines = Lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace ServerTest
