#pragma once
// The project's own HTTP client, driven synchronously for tests: each call sends one request and
// plays the main thread (draining the queue) until its answer arrives.

#include <string>

#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpClient.h"

namespace ServerTest {

class ApiClient {
public:
    ApiClient() : client_(queue_) {}

    // POST with "Content-Type: application/json" and the web API's token header, as the game does.
    Platform::Http::HttpResponse Post(const std::string& url, const std::string& body, const std::string& token = "");
    Platform::Http::HttpResponse PostForm(const std::string& url, const std::string& body);
    Platform::Http::HttpResponse Get(const std::string& url);

private:
    Platform::Http::HttpResponse Send(Platform::Http::HttpRequest request);

    Platform::MainThreadQueue queue_;
    Platform::Http::HttpClient client_;
};

} // namespace ServerTest
