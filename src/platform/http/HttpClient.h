#pragma once
// The asynchronous HTTP client that the deck list, the web API, the version check and the picture
// loader share. Requests run on one worker thread (HttpWorker); each result comes back as a job
// on the main-thread queue, so callbacks run on the main thread, in the order the requests
// completed, always in a later Drain than the call that started them.
//
// A callback is not called when its request was cancelled, when the owner whose LifeWatch came
// with the request has gone, or once the client is destroyed. Get, Post, Send, Cancel and the
// destructor are called on the main thread; the queue must outlive the client.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace Platform::Http {

class HttpWorker;

using HttpCallback = std::function<void(HttpResponse)>;

class HttpClient {
public:
    explicit HttpClient(MainThreadQueue& queue);
    // Cancels everything in flight and joins the worker; no callback runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Get(std::string url, HttpHeaders headers, HttpCallback callback,
                  std::optional<LifeWatch> owner = std::nullopt, HttpOptions options = {});
    RequestId Post(std::string url, std::string body, HttpHeaders headers, HttpCallback callback,
                   std::optional<LifeWatch> owner = std::nullopt, HttpOptions options = {});
    // A request that FindRequestProblem refuses never reaches the network: its callback gets
    // HttpFailure::InvalidRequest with the reason.
    RequestId Send(HttpRequest request, HttpCallback callback,
                   std::optional<LifeWatch> owner = std::nullopt);

    // Its callback will not be called; the transfer is aborted if it is still running. Unknown or
    // finished ids are ignored.
    void Cancel(RequestId id);

    // Requests whose callback is still to come (or to be skipped).
    std::size_t Pending() const;

private:
    class Callbacks; // main-thread table of the callbacks still to come
    static void PostResult(MainThreadQueue& queue, const std::shared_ptr<Callbacks>& callbacks,
                           RequestId id, HttpResponse response);

    MainThreadQueue& queue_;
    std::shared_ptr<Callbacks> callbacks_;
    RequestId nextId_ = 1;
    std::unique_ptr<HttpWorker> worker_;
};

} // namespace Platform::Http
