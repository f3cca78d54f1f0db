#include "app/settings/ClientSettings.h"

#include <gtest/gtest.h>

#include "platform/core/HostName.h"

namespace Tavo::Ludara {
namespace {

TEST(ClientSettings, OverrideReadsJsonOfTheSettingsTypeElseTheText) {
    struct Case {
        const char* key;
        const char* value;
        bool accepted;
    };
    const Case cases[] = {
        {"devSwitchTaps", "7", true},
        {"devSwitchTaps", "7.5", false},
        {"devSwitchTaps", "", false},
        {"deckHostUrl", "http://a/", true},
        {"deckHostUrl", "", true},
        {"deckHostUrl", R"("quoted")", true},
        {"devNicknames", R"(["x"])", true},
        {"devNicknames", "x", false},
        {"devTestAccounts", R"([{"nickname":"n","password":"p"}])", true},
        {"unknownKey", "1", false},
        {"DeckHostUrl", "http://a/", false},
    };
    for (const Case& c : cases) {
        ClientSettings settings;
        const std::string error = settings.ApplyOverride(c.key, c.value);
        EXPECT_EQ(error.empty(), c.accepted) << c.key << "=" << c.value << ": " << error;
    }
}

TEST(ClientSettings, OverrideValueCannotReachAnotherSetting) {
    ClientSettings settings;
    EXPECT_TRUE(settings.ApplyOverride("supportEmail", R"("a","devSwitchTaps":99)").empty());
    EXPECT_EQ(settings.supportEmail, R"("a","devSwitchTaps":99)");
    EXPECT_EQ(settings.devSwitchTaps, 5);
}

TEST(ClientSettings, HostNamesOfAddresses) {
    struct Case {
        const char* address;
        const char* host;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/avatar/", "127.0.0.1"},
        {"https://graph.test", "graph.test"},
        {"https://user@pics.test:443/a?b", "pics.test"},
        {"storage.test/avatar/", "storage.test"},
        {"http://[::1]:8080/", "[::1]"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::HostNameOf(c.address), c.host) << c.address;
    const PictureHosts defaults = ClientSettings{}.Pictures();
    EXPECT_NE(defaults.AvatarStorageHostName(), defaults.FacebookGraphHostName())
        << "a storage address must never be taken for a Facebook picture";
}

} // namespace
} // namespace Tavo::Ludara
