#pragma once
// Every host name and address the client uses besides the ones the version check hands over,
// and the developer aids. Kept as settings.json in the data folder (see SettingsFile); the
// defaults point at the reference server on this machine.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "account/records/PictureHosts.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A login that the login screen's hidden developer aid can fill in. Only ever set by whoever
// edits the settings file; none are built in.
struct DevTestAccount {
    std::string nickname;
    std::string password;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(DevTestAccount, nickname), LUDARA_JSON_FIELD(DevTestAccount, password)};
    }
};

struct ClientSettings {
    // Base address of the deck host, ending in "/": the catalogue is deckHostUrl + "decks/info".
    std::string deckHostUrl = "http://127.0.0.1:8080/";
    // Base address of the version endpoint ("version/" is appended). Empty: the address of the
    // client properties file is used.
    std::string versionControllerUrl;
    // The picture hosts (see PictureHosts for each one's role); the storage's and the Graph API's
    // host names must differ, since they classify picture addresses.
    std::string avatarStorageUrl = PictureHosts{}.avatarStorageUrl;
    std::string facebookGraphHost = PictureHosts{}.facebookGraphHost;
    std::string partnerImageHost = PictureHosts{}.partnerImageHost;
    std::string makerWebSite = "http://127.0.0.1:8080/";
    std::string supportEmail = "suporte@ludara.invalid";
    // The push service's application id (36 characters).
    std::string pushAppId = "00000000-0000-0000-0000-000000000000";
    // Taps on the mode-choice screen's hidden control before it toggles developer mode.
    int devSwitchTaps = 5;
    std::vector<DevTestAccount> devTestAccounts;
    // Nicknames (compared in lower case) that count as developers.
    std::vector<std::string> devNicknames;

    // The settings of this run (the defaults until InstallClientSettings ran). Main thread.
    // Setting them also sets the picture hosts that the records build addresses from.
    static const ClientSettings& Current();
    static void SetCurrent(ClientSettings settings);
    PictureHosts Pictures() const;

    // Whether `key` names a setting (exact spelling).
    static bool IsKey(std::string_view key);
    // The keys, in file order, for messages.
    static std::string KeyList();

    // Replaces one setting from command-line text: JSON when the text is JSON of the setting's
    // type ("7", "[\"ana\"]"), else the text itself. The error text when it does not fit.
    std::string ApplyOverride(std::string_view key, std::string_view value);

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(ClientSettings, deckHostUrl),       LUDARA_JSON_FIELD(ClientSettings, versionControllerUrl),
                          LUDARA_JSON_FIELD(ClientSettings, avatarStorageUrl),  LUDARA_JSON_FIELD(ClientSettings, facebookGraphHost),
                          LUDARA_JSON_FIELD(ClientSettings, partnerImageHost),  LUDARA_JSON_FIELD(ClientSettings, makerWebSite),
                          LUDARA_JSON_FIELD(ClientSettings, supportEmail),      LUDARA_JSON_FIELD(ClientSettings, pushAppId),
                          LUDARA_JSON_FIELD(ClientSettings, devSwitchTaps),     LUDARA_JSON_FIELD(ClientSettings, devTestAccounts),
                          LUDARA_JSON_FIELD(ClientSettings, devNicknames)};
    }
};

} // namespace Tavo::Ludara
