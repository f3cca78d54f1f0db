// The addresses of the settings as a player may have typed them: what is mended, what is refused.
#include "app/settings/SettingsAddresses.h"

#include <gtest/gtest.h>

namespace Tavo::Ludara {
namespace {

TEST(SettingsAddresses, BaseAddressesGetTheirSlashAndWhatIsNoHttpAddressFallsBackToTheDefault) {
    struct Case {
        const char* key;
        std::string ClientSettings::*member;
        const char* written;
        const char* used;
        bool refused;
    };
    const ClientSettings defaults;
    const Case cases[] = {
        {"deckHostUrl", &ClientSettings::deckHostUrl, "http://127.0.0.1:39915", "http://127.0.0.1:39915/", false},
        {"deckHostUrl", &ClientSettings::deckHostUrl, "https://decks.lan/base", "https://decks.lan/base/", false},
        {"deckHostUrl", &ClientSettings::deckHostUrl, "HTTP://decks.lan/", "HTTP://decks.lan/", false},
        {"deckHostUrl", &ClientSettings::deckHostUrl, "decks.lan/", "http://127.0.0.1:8080/", true},
        {"deckHostUrl", &ClientSettings::deckHostUrl, "ftp://decks.lan/", "http://127.0.0.1:8080/", true},
        {"deckHostUrl", &ClientSettings::deckHostUrl, "http://", "http://127.0.0.1:8080/", true},
        {"deckHostUrl", &ClientSettings::deckHostUrl, "http://decks lan/", "http://127.0.0.1:8080/", true},
        {"deckHostUrl", &ClientSettings::deckHostUrl, "", "http://127.0.0.1:8080/", true},
        {"versionControllerUrl", &ClientSettings::versionControllerUrl, "", "", false},
        {"versionControllerUrl", &ClientSettings::versionControllerUrl, "http://api.lan/v1", "http://api.lan/v1/", false},
        {"versionControllerUrl", &ClientSettings::versionControllerUrl, "file:///etc/passwd", "", true},
        {"avatarStorageUrl", &ClientSettings::avatarStorageUrl, "http://pics.lan/avatar", "http://pics.lan/avatar/", false},
        {"avatarStorageUrl", &ClientSettings::avatarStorageUrl, "javascript:alert(1)", "http://127.0.0.1:8080/avatar/", true},
        // Hosts without a path and a page to open: checked, never given a "/".
        {"facebookGraphHost", &ClientSettings::facebookGraphHost, "https://graph.lan", "https://graph.lan", false},
        {"partnerImageHost", &ClientSettings::partnerImageHost, "partner.lan", "http://localhost:8080", true},
        {"makerWebSite", &ClientSettings::makerWebSite, "https://maker.lan/sobre", "https://maker.lan/sobre", false},
        {"makerWebSite", &ClientSettings::makerWebSite, "mailto:a@b", defaults.makerWebSite.c_str(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.written + "\"");
        ClientSettings settings;
        settings.*c.member = c.written;
        const AddressCheck check = CheckAddresses(settings);
        EXPECT_EQ(settings.*c.member, c.used);
        ASSERT_EQ(check.refused.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(check.refused.front().rfind(std::string(c.key) + ": ", 0), 0u) << check.refused.front();
        }
        EXPECT_EQ(check.completed.size(), !c.refused && std::string(c.used) != c.written ? 1u : 0u);
    }
}

TEST(SettingsAddresses, TheDefaultsNeedNoMending) {
    ClientSettings settings;
    const AddressCheck check = CheckAddresses(settings);
    EXPECT_TRUE(check.refused.empty());
    EXPECT_TRUE(check.completed.empty());
}

} // namespace
} // namespace Tavo::Ludara
