#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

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
    const auto path = std::filesystem::temp_directory_path() / "ludara-log-test" / "ludara.log";
    std::filesystem::remove_all(path.parent_path());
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
    std::filesystem::remove_all(path.parent_path());
}

TEST(Log, TheFileAndStderrGetPlainTextWhileTheSinkKeepsTheTags) {
    const auto path = std::filesystem::temp_directory_path() / "ludara-log-plain-test" / "ludara.log";
    std::filesystem::remove_all(path.parent_path());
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
    std::filesystem::remove_all(path.parent_path());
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

} // namespace
