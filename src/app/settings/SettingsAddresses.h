#pragma once
// The addresses among the settings are checked once they are read: a base address that paths are
// appended to gets its final "/" when it lacks one (else "http://host:8080" + "decks/info" runs
// into the port), and a value that is not an http:// or https:// address is replaced by that
// setting's default, so one bad line never leaves the client talking to nowhere.

#include <string>
#include <vector>

#include "app/settings/ClientSettings.h"

namespace Tavo::Ludara {

struct AddressCheck {
    // One line per address replaced by its default, naming the key and the refused value.
    std::vector<std::string> refused;
    // One line per base address that got its final "/".
    std::vector<std::string> completed;
};

// Mends `settings` in place and says what it changed. An empty versionControllerUrl stays empty
// (it means "the address of the client properties").
AddressCheck CheckAddresses(ClientSettings& settings);

} // namespace Tavo::Ludara
