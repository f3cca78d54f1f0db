#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

} // namespace
