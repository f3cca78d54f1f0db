#pragma once
// A real file host on a loopback port, serving a folder of fixture files the way the deck host
// does: the catalogue at decks/info and one deck file per number under decks/. Tests write the
// files (decks through the real codec) and count the requests per path.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "local/records/Deck.h"
#include "local/records/DeckInfo.h"
#include "support/ScratchFolder.h"

namespace httplib {
class Server;
}

namespace DeckTesting {

class DeckHost {
public:
    DeckHost();
    ~DeckHost();
    DeckHost(const DeckHost&) = delete;
    DeckHost& operator=(const DeckHost&) = delete;

    // The base address, ending in "/".
    std::string BaseUrl() const;

    void WriteCatalogue(const std::vector<Tavo::Ludara::DeckInfo>& entries);
    void WriteDeck(const Tavo::Ludara::Deck& deck);
    void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
    void WriteFile(const std::string& path, const std::string& text);
    void RemoveFile(const std::string& path);
    int RequestsFor(const std::string& path) const;
    // Requests for `path` are taken and never answered (until the host goes): a stalled host.
    void Stall(const std::string& path);

private:
    TestSupport::ScratchFolder folder_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, int> requests_;
    std::set<std::string> stalled_;
    bool closing_ = false;
    std::condition_variable released_;
};

// A loopback address where nothing listens: connecting is refused at once, as with no network.
class NoHost {
public:
    NoHost();
    ~NoHost();
    NoHost(const NoHost&) = delete;
    NoHost& operator=(const NoHost&) = delete;
    std::string BaseUrl() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace DeckTesting
