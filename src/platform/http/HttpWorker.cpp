#include "platform/http/HttpWorker.h"

#include <exception>
#include <stdexcept>

namespace Platform::Http {

namespace {

// How long an idle worker sleeps when nobody wakes it; libcurl wakes it sooner for its own
// time-outs.
constexpr int kIdlePollMilliseconds = 1000;

CURLM* CreateMulti() {
    // libcurl's global set-up is not thread-safe, so it runs once, before any worker exists.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        throw std::runtime_error("libcurl could not be initialised");
    }
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) {
        throw std::runtime_error("libcurl could not create a multi handle");
    }
    // Beyond this, transfers to one host wait for a connection of their own and then reuse it,
    // instead of opening hundreds at once that the host would answer one pool thread at a time.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, HttpWorker::kMaxHostConnections);
    return multi;
}

HttpResponse SetupFailure(const std::exception& error) {
    HttpResponse response;
    response.failure = HttpFailure::Network;
    response.error = error.what();
    return response;
}

} // namespace

HttpWorker::HttpWorker(Finished finished)
    : finished_(std::move(finished)), multi_(CreateMulti()), thread_([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void HttpWorker::Submit(RequestId id, HttpRequest request) {
    {
        std::lock_guard lock(mutex_);
        submitted_.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(multi_);
}

void HttpWorker::Cancel(RequestId id) {
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(multi_);
}

void HttpWorker::Run() {
    while (TakeInbox()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        ReportFinished();
        curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    for (const auto& [handle, id] : idsByHandle_) {
        curl_multi_remove_handle(multi_, handle);
    }
    idsByHandle_.clear();
    transfers_.clear();
}

bool HttpWorker::TakeInbox() {
    std::vector<std::pair<RequestId, HttpRequest>> submitted;
    std::vector<RequestId> cancelled;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return false;
        }
        submitted.swap(submitted_);
        cancelled.swap(cancelled_);
    }
    // Submissions first, so that a request cancelled right after it was sent is still stopped.
    for (auto& [id, request] : submitted) {
        Start(id, std::move(request));
    }
    for (const RequestId id : cancelled) {
        Abort(id);
    }
    return true;
}

void HttpWorker::Start(RequestId id, HttpRequest request, long hops) {
    try {
        auto transfer = std::make_unique<HttpTransfer>(std::move(request), hops);
        if (curl_multi_add_handle(multi_, transfer->Handle()) != CURLM_OK) {
            throw std::runtime_error("libcurl refused to start the transfer");
        }
        idsByHandle_.emplace(transfer->Handle(), id);
        transfers_.emplace(id, std::move(transfer));
    } catch (const std::exception& error) {
        finished_(id, SetupFailure(error));
    }
}

void HttpWorker::Abort(RequestId id) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) {
        return; // already finished and reported
    }
    CURL* handle = found->second->Handle();
    curl_multi_remove_handle(multi_, handle);
    idsByHandle_.erase(handle);
    transfers_.erase(found);
}

void HttpWorker::ReportFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message is freed by curl_multi_remove_handle: copy what is needed first.
        CURL* handle = message->easy_handle;
        const CURLcode result = message->data.result;
        const RequestId id = idsByHandle_.at(handle);
        HttpTransfer& transfer = *transfers_.at(id);
        std::optional<HttpRequest> next = transfer.FollowUp(result);
        const long hops = transfer.Hops();
        HttpResponse response = next ? HttpResponse{} : transfer.Finish(result);
        curl_multi_remove_handle(multi_, handle);
        idsByHandle_.erase(handle);
        transfers_.erase(id);
        if (next) {
            Start(id, std::move(*next), hops + 1);
        } else {
            finished_(id, std::move(response));
        }
    }
}

} // namespace Platform::Http
