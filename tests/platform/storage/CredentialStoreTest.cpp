#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Platform::CredentialStore;

// Here and in CI no secret service runs: secrets must still work for the run, never touch the
// disk, and the log must say once that they will not be remembered.
TEST(CredentialStore, WithoutASecretServiceKeepsSecretsInMemoryOnly) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    StorageTest::TempDataFolder folder;
    int notices = 0;
    Platform::Log::SetSink([&notices](Platform::LogLevel, std::string_view line) {
        if (line.find("no secret service") != std::string_view::npos) ++notices;
    });

    CredentialStore::Store("password", "s3gredo");
    CredentialStore::Store("password", "novo-s3gredo");
    EXPECT_EQ(CredentialStore::Load("password"), "novo-s3gredo");
    EXPECT_EQ(CredentialStore::Load("other"), std::nullopt);
    CredentialStore::Remove("password");
    EXPECT_EQ(CredentialStore::Load("password"), std::nullopt);
    EXPECT_FALSE(CredentialStore::Persistent());

    Platform::Log::SetSink({});
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
