#pragma once
// One JSON POST of the web API that a routine waits for (co_await WaitUntil(post.Done())). It is
// bounded by the web calls' time-out, so a server that accepts and never answers ends the wait
// as a transport error; leaving the routine before the answer cancels the request, so a late
// answer never lands.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/http/HttpClient.h"

namespace Tavo::Ludara {

class PendingPost {
public:
    PendingPost(Platform::Http::HttpClient& client, std::string url, std::string body, Platform::Http::HttpHeaders headers,
                std::chrono::milliseconds timeout)
        : client_(client) {
        Platform::Http::HttpOptions options;
        options.connectTimeout = timeout;
        options.totalTimeout = timeout;
        headers.insert(headers.begin(), {"Content-Type", "application/json"});
        id_ = client.Post(
            std::move(url), std::move(body), std::move(headers),
            [answer = answer_](Platform::Http::HttpResponse response) { *answer = std::move(response); }, std::nullopt,
            options);
    }
    ~PendingPost() {
        if (!Done()) client_.Cancel(id_);
    }
    PendingPost(const PendingPost&) = delete;
    PendingPost& operator=(const PendingPost&) = delete;

    bool Done() const { return answer_->has_value(); }
    const Platform::Http::HttpResponse& Response() const { return **answer_; }

private:
    Platform::Http::HttpClient& client_;
    std::shared_ptr<std::optional<Platform::Http::HttpResponse>> answer_ =
        std::make_shared<std::optional<Platform::Http::HttpResponse>>();
    Platform::Http::RequestId id_ = 0;
};

} // namespace Tavo::Ludara
