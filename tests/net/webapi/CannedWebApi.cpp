/*
 * Serves canned answers over HTTP from a thread of its own. The constructor binds, starts
 * listening and sets the default version answer; from then on Handle looks each POST up by path in
 * a table that the test changes through Answer and Hang. The table, the request log and the stop
 * flag are shared between the test's thread and the server's, so mutex_ guards all three.
 */
#include "net/webapi/CannedWebApi.h"

#include <chrono>

#include "app/records/Version.h"
#include "platform/json/JsonMapping.h"
#include "platform/json/Node.h"

namespace WebApiTesting {

std::string Wrapped(const std::string& document) { return Platform::Json::Node::String(document).Dump(); }

CannedWebApi::CannedWebApi() {
    server_.Post(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
    // One request per connection: a kept-alive connection would hold the server's stop for seconds.
    server_.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so that port_ is already set when BaseUrl builds the
    // version answer below.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Tavo::Ludara::Version version;
    version.versionNumber = "4.0.0";
    version.webapiUrl = BaseUrl();
    version.serverIp = "127.0.0.1";
    version.serverPort = 9933;
    version.zoneName = "Ludara";
    version.zoneNameFriends = "LudaraFriends";
    Answer("version", Wrapped(Platform::Json::ToJson(version)));
}

CannedWebApi::~CannedWebApi() {
    {
        // The flag is set under the lock so that a held request cannot miss the wake-up between
        // testing it and going to sleep. It must come before the join: a handler still waiting
        // would keep the server from finishing.
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_.stop();
    thread_.join();
}

std::string CannedWebApi::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void CannedWebApi::Answer(const std::string& path, std::string text, int status) {
    const std::lock_guard lock(mutex_);
    // Replaces the whole entry, so a path that was set to hang answers again.
    answers_[path] = Canned{std::move(text), status, false};
}

void CannedWebApi::Hang(const std::string& path) {
    const std::lock_guard lock(mutex_);
    answers_[path] = Canned{{}, 200, true};
}

// The status stays 200 and the 503 is only text in the page, so the body alone shows the failure.
void CannedWebApi::VersionDown() { Answer("version", "<!DOCTYPE html><html><body>503</body></html>", 200); }

std::vector<CannedWebApi::Seen> CannedWebApi::Requests() const {
    const std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<CannedWebApi::Seen> CannedWebApi::RequestsTo(const std::string& path) const {
    std::vector<Seen> found;
    // Requests() returns a copy, so moving elements out of it leaves the log intact.
    for (Seen& seen : Requests()) {
        if (seen.path == path) found.push_back(std::move(seen));
    }
    return found;
}

void CannedWebApi::Handle(const httplib::Request& request, httplib::Response& response) {
    // Paths end in "/", which the canned table leaves out.
    std::string path = request.matches[1];
    if (!path.empty() && path.back() == '/') path.pop_back();
    std::unique_lock lock(mutex_);
    // Recorded before the lookup, so requests that get a 404 or are held are in the log as well.
    seen_.push_back({path, request.body, request.headers});
    const auto found = answers_.find(path);
    if (found == answers_.end()) {
        response.status = 404;
        return;
    }
    const Canned canned = found->second;
    if (canned.hang) {
        // Waiting releases the mutex, so other requests and the test's own calls go on meanwhile.
        stopping_.wait(lock, [this] { return stopped_; });
        return;
    }
    response.status = canned.status;
    response.set_content(canned.text, "application/json");
}

} // namespace WebApiTesting
