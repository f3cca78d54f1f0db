#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "support/ScratchFolder.h"

namespace {

TEST(Log, MessageFormsMatchTheGameConventions) {
    EXPECT_EQ(Platform::Log::ScreenErrorLine("LoginPanel", "falhou"),
              "<color=red><b>!!! ERRO !!!</b></color> <b>LoginPanel</b> - falhou");
    EXPECT_EQ(Platform::Log::ThrownErrorLine("ServerManager", "sem texto"),
              "!!! ERRO !!! ServerManager - sem texto");
    EXPECT_EQ(Platform::Log::TaggedLine("SFSManager.StartReconnect", "tentando"),
              "[SFSManager.StartReconnect] tentando");
}

TEST(Log, LinesReachTheFileAndTheSinkButNotBelowTheMinimumLevel) {
    const TestSupport::ScratchFolder folder;
    const auto path = folder.Path() / "logs" / "ludara.log";  // the file's folder is made on opening
    ASSERT_TRUE(Platform::Log::OpenFile(path));
    std::string sunk;
    Platform::Log::SetEchoToStderr(false);
    Platform::Log::SetSink([&](Platform::LogLevel, std::string_view line) { sunk.append(line); });
    Platform::Log::Debug("hidden");
    Platform::Log::Info("shown");
    Platform::Log::SetSink({});
    Platform::Log::CloseFile();
    Platform::Log::SetEchoToStderr(true);

    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "[info] shown\n");
    EXPECT_EQ(sunk, "shown");
}

TEST(Log, TheFileAndStderrGetPlainTextWhileTheSinkKeepsTheTags) {
    const TestSupport::ScratchFolder folder;
    const auto path = folder.Path() / "ludara.log";
    ASSERT_TRUE(Platform::Log::OpenFile(path));
    std::string sunk;
    Platform::Log::SetSink([&](Platform::LogLevel, std::string_view line) { sunk.append(line); });
    ::testing::internal::CaptureStderr();
    Platform::Log::ScreenError("LoginPanel", "falhou");
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    Platform::Log::SetSink({});
    Platform::Log::CloseFile();

    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "[error] !!! ERRO !!! LoginPanel - falhou\n");
    EXPECT_EQ(echoed, "[error] !!! ERRO !!! LoginPanel - falhou\n");
    EXPECT_EQ(sunk, Platform::Log::ScreenErrorLine("LoginPanel", "falhou"));
}

TEST(Log, PlainTextDropsOnlyTheRichTextTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FC7F17>laranja</color> e <b>negrito</b>", "laranja e negrito"},
        {"a < b, x<y>z", "a < b, x<y>z"},
        {"<i>itálico</i> <color=red", "<i>itálico</i> <color=red"},
        {"<color=<b>x</b>", "<color=x"},
        {"", ""},
    };
    for (const auto& [line, plain] : cases) EXPECT_EQ(Platform::Log::PlainText(line), plain) << line;
}

TEST(Log, TheFileRotatesAtItsSizeKeepingThreeOlderOnes) {
    const TestSupport::ScratchFolder folder;
    const auto path = folder.Path() / "server.log";
    std::ofstream(path) << std::string(900, 'x') << '\n';  // a previous run's lines count too
    constexpr std::uintmax_t kMaxBytes = 1000;
    ASSERT_TRUE(Platform::Log::OpenFile(path));
    Platform::Log::SetFileRotation(kMaxBytes, 3);
    Platform::Log::SetEchoToStderr(false);
    const std::string filler(90, 'y');
    for (int i = 0; i < 200; ++i) Platform::Log::Info("line " + std::to_string(i) + " " + filler);
    Platform::Log::SetFileRotation(0, 0);
    Platform::Log::CloseFile();
    Platform::Log::SetEchoToStderr(true);

    const std::uintmax_t longestLine = 110;
    for (const char* name : {"server.log", "server.log.1", "server.log.2", "server.log.3"}) {
        ASSERT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
        EXPECT_LT(std::filesystem::file_size(folder.Path() / name), kMaxBytes + longestLine) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "server.log.4"));
    // The newest lines are kept, in order across the files.
    std::ifstream newest(folder.Path() / "server.log.1");
    std::stringstream text;
    text << newest.rdbuf();
    EXPECT_EQ(text.str().rfind("[info] line ", 0), 0u);
    std::ifstream current(path);
    std::string last;
    for (std::string line; std::getline(current, line);) last = line;
    EXPECT_TRUE(last.empty() || last == "[info] line 199 " + filler) << last;
}

} // namespace
