#pragma once
// One request in libcurl's hands: the easy handle with every option set, the answer's bytes as
// they arrive (bounded by the body limit) and the translation of the outcome into an
// HttpResponse. Redirects are not left to libcurl: the worker follows those FollowUp allows, so
// that a host cannot hand a request (its headers and body) to another host. Used only by the
// worker thread; it does not move because libcurl keeps pointers into it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace Platform::Http {

class HttpTransfer {
public:
    // Throws std::runtime_error when libcurl refuses the set-up.
    // `hops`: the redirects followed to get to this request.
    explicit HttpTransfer(HttpRequest request, long hops = 0);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return easy_; }
    long Hops() const { return hops_; }

    // The request to send next when the answer is a redirect that may be followed: to the same
    // scheme, host and port, at most kMaxRedirects times. None otherwise.
    std::optional<HttpRequest> FollowUp(CURLcode result) const;

    // The outcome once libcurl reports the transfer done with `result`.
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);
    void SetOptions();
    void SetHeaders();
    HttpResponse Failed(HttpFailure failure, std::string error);
    // Where a 3xx answer points, or "".
    std::string RedirectTarget(CURLcode result) const;

    HttpRequest request_;
    std::size_t maxBodyBytes_;
    long hops_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::vector<std::uint8_t> received_;
    bool tooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

} // namespace Platform::Http
