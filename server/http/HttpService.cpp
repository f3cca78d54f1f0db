#include "server/http/HttpService.h"

#include <sys/socket.h>

#include <chrono>

#include "platform/core/Log.h"
#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

// The parts of this server take no request bodies worth more than this.
constexpr std::size_t kMaxRequestBodyBytes = 1024 * 1024;

// SO_REUSEADDR lets a restarted server take its port at once; the library's default also sets
// SO_REUSEPORT, which would let a second server share the port and take half the requests.
void ExclusivePortOptions(socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string JoinMethods(const std::set<std::string>& methods) {
    std::string joined;
    for (const std::string& method : methods) joined += (joined.empty() ? "" : ", ") + method;
    return joined;
}

} // namespace

HttpService::HttpService() {
    server_.set_payload_max_length(kMaxRequestBodyBytes);
    server_.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        LogRequest(request, response);
    });
    server_.set_socket_options(ExclusivePortOptions);
}

HttpService::~HttpService() { Stop(); }

void HttpService::AllowMethod(std::string method) { allowedMethods_.insert(std::move(method)); }

bool HttpService::Bind(const std::string& host, std::uint16_t port, std::string& error) {
    const int bound = port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        error = "cannot listen on " + host + ":" + std::to_string(port) +
                " (the address is in use or not one of this machine's)";
        return false;
    }
    port_ = static_cast<std::uint16_t>(bound);
    return true;
}

void HttpService::Start() {
    RefuseMethodsNotAllowed();
    running_ = true;
    listener_ = std::thread([this] {
        server_.listen_after_bind();
        running_ = false;
    });
    // stop() before the accept loop has begun would be lost, so Start returns only once it runs.
    while (running_ && !server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpService::Stop() {
    if (!listener_.joinable()) return;
    server_.stop();
    listener_.join();
}

void HttpService::LogRequest(const httplib::Request& request, const httplib::Response& response) const {
    const std::size_t bytes = request.method == "HEAD" ? 0 : response.body.size();
    const std::string method = request.method.empty() ? "-" : LogSafeText(request.method);
    const std::string target = request.target.empty() ? "-" : LogSafeText(request.target);
    Platform::Log::Info(method + " " + target + " " + std::to_string(response.status) + " " +
                        std::to_string(bytes));
}

// A refusing route rather than a filter ahead of routing: the library then reads the request's
// body as usual, so a kept-alive connection stays in step for the next request.
void HttpService::RefuseMethodsNotAllowed() {
    const auto refuse = [this](const httplib::Request&, httplib::Response& response) {
        AnswerNotAllowed(response);
    };
    const auto allowed = [this](const char* method) { return allowedMethods_.count(method) != 0; };
    if (!allowed("POST")) server_.Post(HttpService::kAnyTarget, refuse);
    if (!allowed("PUT")) server_.Put(HttpService::kAnyTarget, refuse);
    if (!allowed("PATCH")) server_.Patch(HttpService::kAnyTarget, refuse);
    if (!allowed("DELETE")) server_.Delete(HttpService::kAnyTarget, refuse);
    if (!allowed("OPTIONS")) server_.Options(HttpService::kAnyTarget, refuse);
}

void HttpService::AnswerNotAllowed(httplib::Response& response) const {
    response.status = 405;
    response.set_header("Allow", JoinMethods(allowedMethods_));
    response.set_content("method not allowed\n", "text/plain");
}

} // namespace Tavo::Ludara::Server
