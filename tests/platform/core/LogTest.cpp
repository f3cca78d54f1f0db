#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

} // namespace
