#include "server/support/ApiClient.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace ServerTest {

Platform::Http::HttpResponse ApiClient::Send(Platform::Http::HttpRequest request) {
    std::optional<Platform::Http::HttpResponse> answer;
    client_.Send(std::move(request), [&](Platform::Http::HttpResponse response) { answer = std::move(response); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!answer) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no answer within the guard time");
        queue_.Drain();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::move(*answer);
}

Platform::Http::HttpResponse ApiClient::Post(const std::string& url, const std::string& body, const std::string& token) {
    Platform::Http::HttpRequest request;
    request.method = Platform::Http::HttpMethod::Post;
    request.url = url;
    request.body = body;
    request.headers = {{"Content-Type", "application/json"}, {"viravuz", token}};
    return Send(std::move(request));
}

Platform::Http::HttpResponse ApiClient::PostForm(const std::string& url, const std::string& body) {
    Platform::Http::HttpRequest request;
    request.method = Platform::Http::HttpMethod::Post;
    request.url = url;
    request.body = body;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    return Send(std::move(request));
}

Platform::Http::HttpResponse ApiClient::Get(const std::string& url) {
    Platform::Http::HttpRequest request;
    request.url = url;
    return Send(std::move(request));
}

} // namespace ServerTest
