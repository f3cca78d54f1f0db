#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <fstream>
#include <mutex>

namespace Platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t rotateBytes = 0;
    int keep = 0;
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

// The length of the tag at the start of `text` (<b>, </b>, <color=…>, </color>), or 0.
std::size_t TagLength(std::string_view text) {
    for (std::string_view tag : {"<b>", "</b>", "</color>"}) {
        if (text.starts_with(tag)) return tag.size();
    }
    if (!text.starts_with("<color=")) return 0;
    const std::size_t end = text.find_first_of("<>", 1);
    return end != std::string_view::npos && text[end] == '>' ? end + 1 : 0;
}

std::filesystem::path Numbered(const std::filesystem::path& path, int number) {
    return std::filesystem::path(path.string() + "." + std::to_string(number));
}

// Shifts FILE.n to FILE.n+1 (the last one is overwritten), FILE to FILE.1, and starts FILE afresh.
void Rotate(LogState& state) {
    state.file.close();
    std::error_code ignored;
    for (int number = state.keep - 1; number >= 1; --number) {
        std::filesystem::rename(Numbered(state.path, number), Numbered(state.path, number + 1), ignored);
    }
    if (state.keep > 0) {
        std::filesystem::rename(state.path, Numbered(state.path, 1), ignored);
    }
    state.file.open(state.path, std::ios::trunc);
    state.fileBytes = 0;
}

void WriteToFile(LogState& state, LogLevel level, const std::string& plain) {
    state.file << '[' << LevelTag(level) << "] " << plain << '\n';
    state.file.flush();
    state.fileBytes += plain.size() + std::char_traits<char>::length(LevelTag(level)) + 4;
    if (state.rotateBytes > 0 && state.fileBytes >= state.rotateBytes) Rotate(state);
}

void WriteLine(LogLevel level, std::string_view line, bool toStderr) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    const bool echo = toStderr || state.echo;
    if (echo || state.file.is_open()) {
        const std::string plain = Log::PlainText(line);
        if (echo) std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(plain.size()), plain.data());
        if (state.file.is_open()) WriteToFile(state, level, plain);
    }
    if (state.sink) state.sink(level, line);
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) { WriteLine(level, line, false); }

void Log::Alert(LogLevel level, std::string_view line) { WriteLine(level, line, true); }

std::string Log::PlainText(std::string_view line) {
    std::string plain;
    plain.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t tag = line[i] == '<' ? TagLength(line.substr(i)) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            plain += line[i++];
        }
    }
    return plain;
}

std::string Log::ScreenErrorLine(std::string_view component, std::string_view text) {
    std::string line = "<color=red><b>!!! ERRO !!!</b></color> <b>";
    line.append(component).append("</b> - ").append(text);
    return line;
}

std::string Log::ThrownErrorLine(std::string_view component, std::string_view text) {
    std::string line = "!!! ERRO !!! ";
    line.append(component).append(" - ").append(text);
    return line;
}

std::string Log::TaggedLine(std::string_view tag, std::string_view text) {
    std::string line = "[";
    line.append(tag).append("] ").append(text);
    return line;
}

void Log::ScreenError(std::string_view component, std::string_view text) {
    Error(ScreenErrorLine(component, text));
}

void Log::ThrownError(std::string_view component, std::string_view text) {
    Error(ThrownErrorLine(component, text));
}

void Log::Tagged(std::string_view tag, std::string_view text) { Info(TaggedLine(tag, text)); }

bool Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
    std::error_code code;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
    state.file.open(path, std::ios::app);
    state.path = path;
    state.fileBytes = std::filesystem::file_size(path, code);
    if (code) state.fileBytes = 0;
    return state.file.is_open();
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
}

void Log::SetFileRotation(std::uintmax_t maxBytes, int keep) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.rotateBytes = maxBytes;
    state.keep = std::max(0, keep);
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

} // namespace Platform
