#include "platform/storage/CredentialStore.h"

#include <cstdlib>
#include <map>

#include <libsecret/secret.h>

#include "platform/core/Log.h"

namespace Platform {
namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.ludara.Credentials",
        SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

struct State {
    bool serviceUsable = true;
    std::map<std::string, std::string, std::less<>> memory; // only while no service answers
};

State& Current() {
    static State state = [] {
        State initial;
        // Without a session bus there is no service to ask; asking would only wait and fail.
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        initial.serviceUsable = bus != nullptr && *bus != '\0';
        if (!initial.serviceUsable) {
            Log::Warning(Log::TaggedLine("CredentialStore",
                                         "no secret service: remembered passwords last only until the client closes"));
        }
        return initial;
    }();
    return state;
}

// Records a service failure: from now on secrets stay in memory.
bool GiveUp(GError* error) {
    if (error == nullptr) return false;
    Log::Warning(Log::TaggedLine("CredentialStore", std::string("the secret service failed (") + error->message +
                                                        "): remembered passwords last only until the client closes"));
    g_error_free(error);
    Current().serviceUsable = false;
    return true;
}

} // namespace

void CredentialStore::Store(std::string_view key, std::string_view secret) {
    State& state = Current();
    const std::string name(key);
    const std::string value(secret);
    if (state.serviceUsable) {
        GError* error = nullptr;
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, ("Ludara " + name).c_str(), value.c_str(),
                                   nullptr, &error, "key", name.c_str(), nullptr);
        if (!GiveUp(error)) return;
    }
    state.memory.insert_or_assign(name, value);
}

std::optional<std::string> CredentialStore::Load(std::string_view key) {
    State& state = Current();
    const std::string name(key);
    if (state.serviceUsable) {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "key", name.c_str(), nullptr);
        if (!GiveUp(error)) {
            if (found == nullptr) return std::nullopt;
            std::string value(found);
            secret_password_free(found);
            return value;
        }
    }
    const auto found = state.memory.find(name);
    return found == state.memory.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void CredentialStore::Remove(std::string_view key) {
    State& state = Current();
    const std::string name(key);
    state.memory.erase(name);
    if (!state.serviceUsable) return;
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "key", name.c_str(), nullptr);
    GiveUp(error);
}

bool CredentialStore::Persistent() { return Current().serviceUsable; }

} // namespace Platform
