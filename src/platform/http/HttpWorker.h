#pragma once
// The one thread that runs every HTTP transfer, through libcurl's multi interface so that any
// number of requests progress together. Other threads hand it work through a locked inbox and
// wake it; it reports each finished transfer through `Finished`, called on the worker thread in
// the order the transfers completed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpTransfer.h"

namespace Platform::Http {

class HttpWorker {
public:
    // Connections open to one host at a time, as a browser keeps them.
    static constexpr long kMaxHostConnections = 6;

    using Finished = std::function<void(RequestId, HttpResponse)>;

    explicit HttpWorker(Finished finished);
    // Aborts every transfer and joins the thread; `Finished` is not called once this returns.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Any thread.
    void Submit(RequestId id, HttpRequest request);
    // Any thread. Aborts the transfer; `Finished` is not called for it unless it already was.
    void Cancel(RequestId id);

private:
    void Run();
    // Moves the inbox into libcurl; false once the worker is told to stop.
    bool TakeInbox();
    void Start(RequestId id, HttpRequest request, long hops = 0);
    void Abort(RequestId id);
    void ReportFinished();

    Finished finished_;
    CURLM* multi_;

    std::mutex mutex_; // guards the inbox below
    std::vector<std::pair<RequestId, HttpRequest>> submitted_;
    std::vector<RequestId> cancelled_;
    bool stopping_ = false;

    // Worker thread only.
    std::unordered_map<RequestId, std::unique_ptr<HttpTransfer>> transfers_;
    std::unordered_map<CURL*, RequestId> idsByHandle_;

    std::thread thread_; // last: starts once everything above exists
};

} // namespace Platform::Http
