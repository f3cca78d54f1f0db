#pragma once
// Keeps every log line written while it lives (from any thread), so a test can read what the
// server logged. One at a time: it owns the log's sink.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace ServerTest {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // True when some line contains the text.
    bool Saw(const std::string& text) const;
    // How many lines contain the text.
    std::size_t LinesWith(const std::string& text) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace ServerTest
