// Other players for the scenarios: each token given logs into the game zone and asks for a ranked
// match once the zone reports a room holding as many users as guests before it (the first joins
// the client's room when the client is alone in it, the second after the first), so the client
// sees its room fill one player at a time. They ping like any client and leave after the given
// seconds or when the server closes. Usage: ludara-lobby-guests HOST PORT SECONDS TOKEN...

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/GameClient.h"
#include "net/wire/Value.h"

namespace {

using namespace std::chrono_literals;
using Tavo::Net::EventType;
using Tavo::Net::GameClient;

struct Guest {
    std::unique_ptr<GameClient> client = std::make_unique<GameClient>();
    std::size_t waitFor = 0;
    bool loggedIn = false;
    bool asked = false;
};

void Listen(Guest& guest, const std::string& token) {
    GameClient& client = *guest.client;
    client.AddEventListener(EventType::Connection, [&client, token](const Tavo::Net::GameEvent& event) {
        if (event.params.GetBool("success") == true) client.Login("guest", "", "Ludara", {{"Token", token}});
    });
    client.AddEventListener(EventType::Login, [&guest](const Tavo::Net::GameEvent&) { guest.loggedIn = true; });
    client.AddEventListener(EventType::UserCountChange, [&guest](const Tavo::Net::GameEvent& event) {
        const auto users = event.params.GetInt("uCount");
        if (guest.asked || !users || static_cast<std::size_t>(*users) != guest.waitFor) return;
        guest.asked = true;
        std::printf("guest %zu asks for a ranked match\n", guest.waitFor);
        std::fflush(stdout);
        guest.client->SendExtension("playRanked", std::nullopt, {});
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: ludara-lobby-guests HOST PORT SECONDS TOKEN...\n");
        return 2;
    }
    const std::string host = argv[1];
    const int port = std::atoi(argv[2]);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
    std::vector<Guest> guests(static_cast<std::size_t>(argc - 4));
    for (std::size_t k = 0; k < guests.size(); ++k) {
        guests[k].waitFor = k + 1;
        Listen(guests[k], argv[4 + k]);
        guests[k].client->Connect(host, port);
    }
    auto nextPing = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(5ms);
        bool anyConnected = false;
        for (Guest& guest : guests) {
            guest.client->ProcessEvents();
            anyConnected = anyConnected || guest.client->IsConnected();
        }
        if (!anyConnected) return 1;
        if (std::chrono::steady_clock::now() < nextPing) continue;
        nextPing += 3s;
        for (Guest& guest : guests) {
            if (guest.loggedIn) guest.client->SendExtension("ping", std::nullopt, {});
        }
    }
    return 0;
}
