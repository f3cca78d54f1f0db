#include "platform/http/HttpClient.h"

#include <unordered_map>

#include "platform/http/HttpWorker.h"

namespace Platform::Http {

// Lives as long as any queued result refers to it, so a result that arrives after the client has
// gone finds an empty table instead of freed memory. Touched on the main thread only, which is
// also where every callback, and everything it captured, is destroyed.
class HttpClient::Callbacks {
public:
    void Add(RequestId id, HttpCallback callback, std::optional<LifeWatch> owner) {
        entries_.emplace(id, Entry{std::move(callback), std::move(owner)});
    }

    void Remove(RequestId id) { entries_.erase(id); }

    void Clear() { entries_.clear(); }

    std::size_t Size() const { return entries_.size(); }

    void Deliver(RequestId id, HttpResponse response) {
        const auto found = entries_.find(id);
        if (found == entries_.end()) {
            return; // cancelled, or the client is gone
        }
        // Out of the table before the call: the callback may start or cancel requests.
        Entry entry = std::move(found->second);
        entries_.erase(found);
        if (entry.owner && !entry.owner->Alive()) {
            return;
        }
        entry.callback(std::move(response));
    }

private:
    struct Entry {
        HttpCallback callback;
        std::optional<LifeWatch> owner;
    };
    std::unordered_map<RequestId, Entry> entries_;
};

// Hands one result to the main thread; the job runs there and finds its callback in the table.
void HttpClient::PostResult(MainThreadQueue& queue, const std::shared_ptr<Callbacks>& callbacks,
                            RequestId id, HttpResponse response) {
    queue.Post([callbacks, id, response = std::move(response)]() mutable {
        callbacks->Deliver(id, std::move(response));
    });
}

HttpClient::HttpClient(MainThreadQueue& queue)
    : queue_(queue), callbacks_(std::make_shared<Callbacks>()),
      worker_(std::make_unique<HttpWorker>(
          [&queue, callbacks = callbacks_](RequestId id, HttpResponse response) {
              PostResult(queue, callbacks, id, std::move(response));
          })) {}

HttpClient::~HttpClient() {
    callbacks_->Clear();
    worker_.reset();
}

RequestId HttpClient::Get(std::string url, HttpHeaders headers, HttpCallback callback,
                          std::optional<LifeWatch> owner, HttpOptions options) {
    return Send(HttpRequest{HttpMethod::Get, std::move(url), std::move(headers), {}, options},
                std::move(callback), std::move(owner));
}

RequestId HttpClient::Post(std::string url, std::string body, HttpHeaders headers,
                           HttpCallback callback, std::optional<LifeWatch> owner,
                           HttpOptions options) {
    return Send(HttpRequest{HttpMethod::Post, std::move(url), std::move(headers), std::move(body),
                            options},
                std::move(callback), std::move(owner));
}

RequestId HttpClient::Send(HttpRequest request, HttpCallback callback,
                           std::optional<LifeWatch> owner) {
    const RequestId id = nextId_++;
    callbacks_->Add(id, std::move(callback), std::move(owner));
    if (std::string problem = FindRequestProblem(request); !problem.empty()) {
        HttpResponse refused;
        refused.failure = HttpFailure::InvalidRequest;
        refused.error = std::move(problem);
        PostResult(queue_, callbacks_, id, std::move(refused));
    } else {
        worker_->Submit(id, std::move(request));
    }
    return id;
}

void HttpClient::Cancel(RequestId id) {
    callbacks_->Remove(id);
    worker_->Cancel(id);
}

std::size_t HttpClient::Pending() const { return callbacks_->Size(); }

} // namespace Platform::Http
