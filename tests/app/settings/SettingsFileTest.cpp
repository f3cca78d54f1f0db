#include "app/settings/SettingsFile.h"
#include "app/settings/SettingsInstall.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEchoToStderr(false);
        Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
            if (level >= Platform::LogLevel::Warning) logged_.emplace_back(line);
        });
    }
    void TearDown() override {
        Platform::Log::SetSink({});
        Platform::Log::SetEchoToStderr(true);
        ClientSettings::SetCurrent(ClientSettings{});
    }
    std::filesystem::path File() const { return folder_.Path() / "nested" / SettingsFile::kFileName; }
    void Write(const std::string& text) {
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }

    TestSupport::ScratchFolder folder_;
    std::vector<std::string> logged_;
};

TEST_F(SettingsFileTest, FirstStartCreatesTheFileWithEveryDefault) {
    const SettingsFile::Result first = SettingsFile::Load(File());
    EXPECT_EQ(first.outcome, SettingsFile::Outcome::Created);
    ASSERT_TRUE(std::filesystem::exists(File()));
    const std::string written = ReadAll(File());
    for (const char* key : {"deckHostUrl", "versionControllerUrl", "avatarStorageUrl", "facebookGraphHost", "partnerImageHost",
                            "makerWebSite", "supportEmail", "pushAppId", "devSwitchTaps", "devTestAccounts", "devNicknames"}) {
        EXPECT_NE(written.find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".new"));

    const SettingsFile::Result second = SettingsFile::Load(File());
    EXPECT_EQ(second.outcome, SettingsFile::Outcome::Loaded);
    EXPECT_EQ(Platform::Json::ToJson(second.settings), Platform::Json::ToJson(ClientSettings{}));
    EXPECT_EQ(second.settings.deckHostUrl, "http://127.0.0.1:8080/");
}

TEST_F(SettingsFileTest, EditedFileIsReadAndMissingKeysKeepTheirDefaults) {
    Write(R"({"deckHostUrl": "http://decks.lan:9000/", "DEVSWITCHTAPS": 3, "devNicknames": ["ana"], "deckHostUrI": "typo",
              "devTestAccounts": [{"nickname": "teste1", "password": "x"}]})");
    const SettingsFile::Result loaded = SettingsFile::Load(File());
    EXPECT_EQ(loaded.outcome, SettingsFile::Outcome::Loaded);
    EXPECT_EQ(loaded.settings.deckHostUrl, "http://decks.lan:9000/");
    EXPECT_EQ(loaded.settings.devSwitchTaps, 3);
    EXPECT_EQ(loaded.settings.devNicknames, std::vector<std::string>{"ana"});
    ASSERT_EQ(loaded.settings.devTestAccounts.size(), 1u);
    EXPECT_EQ(loaded.settings.devTestAccounts[0].nickname, "teste1");
    EXPECT_EQ(loaded.settings.avatarStorageUrl, "http://127.0.0.1:8080/avatar/");
    EXPECT_EQ(loaded.unknownKeys, std::vector<std::string>{"deckHostUrI"});
}

TEST_F(SettingsFileTest, MalformedFileKeepsTheDefaultsAndIsLeftUntouched) {
    const std::string texts[] = {"{\"deckHostUrl\": \"http://x/\",", R"({"devSwitchTaps": "five"})", "[]", "", "null"};
    for (const std::string& text : texts) {
        Write(text);
        logged_.clear();
        const auto error = InstallClientSettings(File(), {});
        EXPECT_FALSE(error.has_value()) << text;
        EXPECT_EQ(ClientSettings::Current().deckHostUrl, "http://127.0.0.1:8080/") << text;
        EXPECT_EQ(ReadAll(File()), text);
        ASSERT_FALSE(logged_.empty()) << text;
        EXPECT_NE(logged_.back().find("settings file not used"), std::string::npos) << logged_.back();
    }
}

TEST_F(SettingsFileTest, OverridesApplyForThisRunOnlyAndBadValuesAreUsageErrors) {
    Write(R"({"devSwitchTaps": 3})");
    EXPECT_FALSE(InstallClientSettings(File(), {{"deckHostUrl", "http://10.1.1.1/"}, {"devSwitchTaps", "9"},
                                                {"devNicknames", R"(["a","b"])"}, {"supportEmail", "123"}}));
    EXPECT_EQ(ClientSettings::Current().deckHostUrl, "http://10.1.1.1/");
    EXPECT_EQ(ClientSettings::Current().devSwitchTaps, 9);
    EXPECT_EQ(ClientSettings::Current().devNicknames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ClientSettings::Current().supportEmail, "123");
    EXPECT_EQ(ReadAll(File()), R"({"devSwitchTaps": 3})");

    const auto error = InstallClientSettings(File(), {{"devSwitchTaps", "many"}});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("--set devSwitchTaps=many"), std::string::npos) << *error;
    EXPECT_EQ(ClientSettings::Current().devSwitchTaps, 9) << "a refused override changes nothing";
}

TEST_F(SettingsFileTest, DataFolderFileIsTheDefault) {
    const std::filesystem::path previous = Platform::DataFolder::Get();
    Platform::DataFolder::Set(folder_.Path());
    EXPECT_FALSE(InstallClientSettings(std::nullopt, {}));
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "settings.json"));
    Platform::DataFolder::Set(previous);
}

} // namespace
} // namespace Tavo::Ludara
