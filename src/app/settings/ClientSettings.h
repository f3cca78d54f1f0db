#pragma once
// Every host name and address the client uses besides the ones the version check hands over,
// and the developer aids. Kept as settings.json in the data folder (see SettingsFile); the
// defaults point at the reference server on this machine.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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
    // The avatar storage, ending in "/avatar/"; its host name marks storage addresses.
    std::string avatarStorageUrl = "http://127.0.0.1:8080/avatar/";
    // Scheme and host of the Graph API that serves Facebook profile pictures (no path); its host
    // name marks Facebook picture addresses, so it must differ from the storage's.
    std::string facebookGraphHost = "http://localhost:8080";
    // Scheme and host of the partner site that serves the default picture of avatar 2.
    std::string partnerImageHost = "http://localhost:8080";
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
    static const ClientSettings& Current();
    static void SetCurrent(ClientSettings settings);

    // Whether `key` names a setting (exact spelling).
    static bool IsKey(std::string_view key);
    // The keys, in file order, for messages.
    static std::string KeyList();

    // Replaces one setting from command-line text: JSON when the text is JSON of the setting's
    // type ("7", "[\"ana\"]"), else the text itself. The error text when it does not fit.
    std::string ApplyOverride(std::string_view key, std::string_view value);

    // Host names (no scheme, port or path) of the two addresses that classify pictures.
    std::string AvatarStorageHostName() const;
    std::string FacebookGraphHostName() const;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(ClientSettings, deckHostUrl),       LUDARA_JSON_FIELD(ClientSettings, versionControllerUrl),
                          LUDARA_JSON_FIELD(ClientSettings, avatarStorageUrl),  LUDARA_JSON_FIELD(ClientSettings, facebookGraphHost),
                          LUDARA_JSON_FIELD(ClientSettings, partnerImageHost),  LUDARA_JSON_FIELD(ClientSettings, makerWebSite),
                          LUDARA_JSON_FIELD(ClientSettings, supportEmail),      LUDARA_JSON_FIELD(ClientSettings, pushAppId),
                          LUDARA_JSON_FIELD(ClientSettings, devSwitchTaps),     LUDARA_JSON_FIELD(ClientSettings, devTestAccounts),
                          LUDARA_JSON_FIELD(ClientSettings, devNicknames)};
    }
};

// The host part of an address, as written: "http://user@Host:8080/a" gives "Host".
std::string HostNameOf(std::string_view address);

} // namespace Tavo::Ludara
