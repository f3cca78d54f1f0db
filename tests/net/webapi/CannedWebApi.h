#pragma once
// A small web API on a loopback port for client tests: "version/" answers a Version record whose
// webapiUrl points back at this server, and every other path answers the canned text a test set
// for it (as it stands: a test wraps it as the real server does, or not). A path may also be set
// to hold its requests unanswered, as a server that accepts and never answers. It records every
// request it gets.

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace WebApiTesting {

// A document serialised once more as a JSON string, as the web API sends its answers.
std::string Wrapped(const std::string& document);

class CannedWebApi {
public:
    struct Seen {
        std::string path;
        std::string body;
        httplib::Headers headers;
    };

    CannedWebApi();
    ~CannedWebApi();
    CannedWebApi(const CannedWebApi&) = delete;
    CannedWebApi& operator=(const CannedWebApi&) = delete;

    // "http://127.0.0.1:PORT/", the base of the version endpoint and of the web API.
    std::string BaseUrl() const;

    void Answer(const std::string& path, std::string text, int status = 200);
    // Requests to `path` wait until the server stops.
    void Hang(const std::string& path);
    // The version endpoint answers an HTML page, or nothing (a 503).
    void VersionDown();

    std::vector<Seen> Requests() const;
    // The requests to one path, oldest first.
    std::vector<Seen> RequestsTo(const std::string& path) const;

private:
    struct Canned {
        std::string text;
        int status = 200;
        bool hang = false;
    };
    void Handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, Canned> answers_;
    std::vector<Seen> seen_;
};

} // namespace WebApiTesting
