#pragma once
// One request in libcurl's hands: the easy handle with every option set, the answer's bytes as
// they arrive (bounded by the body limit) and the translation of the outcome into an
// HttpResponse. Used only by the worker thread; it does not move because libcurl keeps pointers
// into it.

#include <cstdint>
#include <vector>

#include <curl/curl.h>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace Platform::Http {

class HttpTransfer {
public:
    // Throws std::runtime_error when libcurl refuses the set-up.
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return easy_; }

    // The outcome once libcurl reports the transfer done with `result`.
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);
    void SetOptions();
    void SetHeaders();
    HttpResponse Failed(HttpFailure failure, std::string error);

    HttpRequest request_;
    std::size_t maxBodyBytes_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::vector<std::uint8_t> received_;
    bool tooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

} // namespace Platform::Http
