#pragma once
// The debug log: component-tagged lines to stderr and, once a file is opened, to a log file in
// the data folder. Safe to call from any thread; it is one of the two pieces of the platform
// that everything shares (the other is the main-thread queue). Lines may carry the screens'
// rich-text tags (<b>, <color=…>) for an in-game reader (the sink); stderr and the file get
// them as plain text.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    // A line the player must read at the terminal: written as any line, and to stderr even while
    // the echo is off, once either way.
    static void Alert(LogLevel level, std::string_view line);

    // The line without the rich-text tags <b>, </b>, <color=…> and </color>; other text, a lone
    // '<' included, stays as it is.
    static std::string PlainText(std::string_view line);

    // The message forms the game's screens and utilities use.
    // "<color=red><b>!!! ERRO !!!</b></color> <b>Component</b> - text"
    static std::string ScreenErrorLine(std::string_view component, std::string_view text);
    // "!!! ERRO !!! Component - text"
    static std::string ThrownErrorLine(std::string_view component, std::string_view text);
    // "[Class.Method] text"
    static std::string TaggedLine(std::string_view tag, std::string_view text);

    static void ScreenError(std::string_view component, std::string_view text);
    static void ThrownError(std::string_view component, std::string_view text);
    static void Tagged(std::string_view tag, std::string_view text);

    // Appends every later line to this file (created with its folders). Returns false, and keeps
    // logging to stderr only, when the file cannot be opened.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    // Once the open file reaches maxBytes it becomes FILE.1 (FILE.1 becomes FILE.2, and so on up
    // to FILE.keep; the oldest is deleted) and a fresh FILE is started, so the log's disk use is
    // bounded. maxBytes 0 (the default) never rotates.
    static void SetFileRotation(std::uintmax_t maxBytes, int keep);

    // Lines below this level are dropped everywhere (default: Info).
    static void SetMinimumLevel(LogLevel level);
    // When false, nothing goes to stderr (the file still receives every line).
    static void SetEchoToStderr(bool echo);

    // Every written line is also handed to the sink (tests and the automation driver read the
    // log through it). Pass an empty function to remove it.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
};

} // namespace Platform
