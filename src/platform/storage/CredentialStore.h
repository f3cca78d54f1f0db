#pragma once
// Protected storage for secrets (the remembered password): the desktop's secret service, which
// keeps them encrypted. Without a secret service a secret lives in memory for this run only:
// nothing is ever written to disk in the clear, and the log says so once. Main thread.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class CredentialStore {
public:
    static void Store(std::string_view key, std::string_view secret);
    static std::optional<std::string> Load(std::string_view key);
    static void Remove(std::string_view key);

    // Whether secrets outlive this run (a secret service answered).
    static bool Persistent();
};

} // namespace Platform
