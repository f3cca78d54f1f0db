#include "client/ClientOptions.h"
#include "client/UsageErrorCases.h"

#include <gtest/gtest.h>

namespace Tavo::Ludara {
namespace {

ParsedOptions Parse(std::vector<std::string_view> args) { return ParseClientOptions(args); }

TEST(ClientOptions, SettingsFileAndOverridesAreCollectedInOrder) {
    const ParsedOptions parsed =
        Parse({"--settings", "/tmp/s.json", "--set", "deckHostUrl=http://h/?a=b", "--set", "devSwitchTaps=", "--headless"});
    const auto* options = std::get_if<ClientOptions>(&parsed);
    ASSERT_NE(options, nullptr) << std::get<UsageError>(parsed).message;
    EXPECT_EQ(options->settingsFile, std::filesystem::path("/tmp/s.json"));
    ASSERT_EQ(options->settingOverrides.size(), 2u);
    EXPECT_EQ(options->settingOverrides[0].key, "deckHostUrl");
    EXPECT_EQ(options->settingOverrides[0].value, "http://h/?a=b");
    EXPECT_EQ(options->settingOverrides[1].key, "devSwitchTaps");
    EXPECT_EQ(options->settingOverrides[1].value, "");
    EXPECT_TRUE(options->headless);
}

TEST(ClientOptions, MalformedOptionsAreUsageErrors) {
    const OptionsTesting::UsageErrorCase cases[] = {
        {{"--settings"}, "--settings needs a file"},
        {{"--settings", ""}, "--settings needs a file"},
        {{"--set"}, "--set needs KEY=VALUE"},
        {{"--set", "deckHostUrl"}, "--set needs KEY=VALUE"},
        {{"--set", "=x"}, "--set needs KEY=VALUE"},
        {{"--set", "noSuchKey=1"}, "unknown setting noSuchKey"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--open-url"}, "--open-url needs an address"},
        {{"--open-url", ""}, "--open-url needs an address"},
    };
    OptionsTesting::ExpectUsageErrors(cases);
}

TEST(ClientOptions, TheLaunchAddressIsKeptAsGiven) {
    const ParsedOptions parsed = Parse({"--open-url", "ludara://entrar?origem=email&access_token=a%2Bb"});
    const auto* options = std::get_if<ClientOptions>(&parsed);
    ASSERT_NE(options, nullptr) << std::get<UsageError>(parsed).message;
    EXPECT_EQ(options->openUrl, "ludara://entrar?origem=email&access_token=a%2Bb");
    EXPECT_EQ(std::get<ClientOptions>(Parse({})).openUrl, "") << "none: empty, as on phones";
}

TEST(ClientOptions, UsageNamesTheSettingsOptions) {
    const std::string usage = ClientUsage();
    EXPECT_NE(usage.find("--settings FILE"), std::string::npos);
    EXPECT_NE(usage.find("--set KEY=VALUE"), std::string::npos);
}

} // namespace
} // namespace Tavo::Ludara
