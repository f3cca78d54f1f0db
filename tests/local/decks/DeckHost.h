#pragma once
// A small file host on a loopback port, serving its DeckFolder the way the deck host does, with
// what the project's server does not offer a test: requests counted per path, and paths that
// stall.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "local/decks/DeckFolder.h"

namespace httplib {
class Server;
}

namespace DeckTesting {

class DeckHost : public DeckFolder {
public:
    DeckHost();
    ~DeckHost();
    DeckHost(const DeckHost&) = delete;
    DeckHost& operator=(const DeckHost&) = delete;

    // The base address, ending in "/".
    std::string BaseUrl() const;

    int RequestsFor(const std::string& path) const;
    // Requests for `path` are taken and never answered (until the host goes): a stalled host.
    void Stall(const std::string& path);
    // Requests for `path` are answered with a redirect to `url`.
    void Redirect(const std::string& path, const std::string& url);

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, int> requests_;
    std::set<std::string> stalled_;
    std::map<std::string, std::string> redirects_;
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
