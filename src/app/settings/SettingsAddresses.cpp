#include "app/settings/SettingsAddresses.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/HostName.h"

namespace Tavo::Ludara {
namespace {

struct AddressSetting {
    const char* key;
    std::string ClientSettings::*member;
    // Paths are appended to it, so it must end in "/".
    bool base;
    // Empty means "not set" and is left alone.
    bool mayBeEmpty;
};

constexpr AddressSetting kAddresses[] = {
    {"deckHostUrl", &ClientSettings::deckHostUrl, true, false},
    {"versionControllerUrl", &ClientSettings::versionControllerUrl, true, true},
    {"avatarStorageUrl", &ClientSettings::avatarStorageUrl, true, false},
    {"facebookGraphHost", &ClientSettings::facebookGraphHost, false, false},
    {"partnerImageHost", &ClientSettings::partnerImageHost, false, false},
    {"makerWebSite", &ClientSettings::makerWebSite, false, false},
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

// "http://" or "https://" (either case) and a host, with no spaces or control characters.
bool IsHttpAddress(std::string_view text) {
    if (!StartsWithIgnoringCase(text, "http://") && !StartsWithIgnoringCase(text, "https://")) return false;
    const bool clean = std::none_of(text.begin(), text.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
    });
    return clean && !Platform::HostNameOf(text).empty();
}

} // namespace

AddressCheck CheckAddresses(ClientSettings& settings) {
    static const ClientSettings defaults;
    AddressCheck check;
    for (const AddressSetting& setting : kAddresses) {
        std::string& value = settings.*setting.member;
        if (setting.mayBeEmpty && value.empty()) continue;
        if (!IsHttpAddress(value)) {
            const std::string& fallback = defaults.*setting.member;
            check.refused.push_back(std::string(setting.key) + ": \"" + value + "\" is not an http:// or https:// address; using \"" +
                                    fallback + "\"");
            value = fallback;
            continue;
        }
        if (setting.base && value.back() != '/') {
            value += '/';
            check.completed.push_back(std::string(setting.key) + ": a base address ends in \"/\"; using \"" + value + "\"");
        }
    }
    return check;
}

} // namespace Tavo::Ludara
