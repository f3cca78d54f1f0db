#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Platform::Http {

namespace {

template <typename Value>
void Set(CURL* easy, CURLoption option, Value value) {
    if (curl_easy_setopt(easy, option, value) != CURLE_OK) {
        throw std::runtime_error("libcurl refused option " + std::to_string(option));
    }
}

// libcurl drops a header given as "Name:"; "Name;" is its form for a header with an empty value.
std::string HeaderLine(const std::string& name, const std::string& value) {
    return value.empty() ? name + ";" : name + ": " + value;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : request_(std::move(request)),
      maxBodyBytes_(std::min(request_.options.maxBodyBytes, kMaxBodyBytes)),
      easy_(curl_easy_init()) {
    if (easy_ == nullptr) {
        throw std::runtime_error("libcurl could not create a transfer");
    }
    try {
        SetOptions();
        SetHeaders();
    } catch (...) {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(easy_);
        throw;
    }
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void HttpTransfer::SetOptions() {
    Set(easy_, CURLOPT_URL, request_.url.c_str());
    // Neither the first address nor a redirect may lead to file://, ftp:// or the like.
    Set(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    Set(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    Set(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    Set(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.options.connectTimeout.count()));
    Set(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.options.totalTimeout.count()));
    // Signals cannot be used for time-outs in a multi-threaded process.
    Set(easy_, CURLOPT_NOSIGNAL, 1L);
    // Any encoding libcurl can decode; the body limit applies to the decoded bytes.
    Set(easy_, CURLOPT_ACCEPT_ENCODING, "");
    Set(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    Set(easy_, CURLOPT_ERRORBUFFER, errorText_);
    Set(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    Set(easy_, CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (request_.options.stallTimeout.count() > 0) {
        // Less than a byte a second for that long counts as a stall.
        Set(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.options.stallTimeout.count()));
    }
    if (request_.options.progress) {
        Set(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
        Set(easy_, CURLOPT_XFERINFODATA, static_cast<void*>(this));
        Set(easy_, CURLOPT_NOPROGRESS, 0L);
    }
    if (request_.method == HttpMethod::Post) {
        Set(easy_, CURLOPT_POST, 1L);
        Set(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        Set(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    } else {
        Set(easy_, CURLOPT_HTTPGET, 1L);
    }
}

void HttpTransfer::SetHeaders() {
    // Without this libcurl waits for "100 Continue" before sending a larger body.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request_.headers) {
        curl_slist* grown = curl_slist_append(headers_, HeaderLine(name, value).c_str());
        if (grown == nullptr) {
            throw std::runtime_error("out of memory for the request headers");
        }
        headers_ = grown;
    }
    Set(easy_, CURLOPT_HTTPHEADER, headers_);
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    if (bytes > transfer.maxBodyBytes_ - transfer.received_.size()) {
        transfer.tooLarge_ = true;
        return 0; // anything but `bytes` makes libcurl abort the transfer
    }
    transfer.received_.insert(transfer.received_.end(), data, data + bytes);
    return bytes;
}

int HttpTransfer::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    TransferProgress& progress = *static_cast<HttpTransfer*>(self)->request_.options.progress;
    progress.expected.store(static_cast<std::uint64_t>(std::max<curl_off_t>(expected, 0)), std::memory_order_relaxed);
    progress.received.store(static_cast<std::uint64_t>(std::max<curl_off_t>(received, 0)), std::memory_order_relaxed);
    return 0;  // go on
}

HttpResponse HttpTransfer::Failed(HttpFailure failure, std::string error) {
    HttpResponse response;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    response.failure = failure;
    response.error = std::move(error);
    return response;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        return Failed(HttpFailure::BodyTooLarge,
                      "the answer is larger than " + std::to_string(maxBodyBytes_) + " bytes");
    }
    if (result != CURLE_OK) {
        std::string error = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(result);
        return Failed(result == CURLE_OPERATION_TIMEDOUT ? HttpFailure::TimedOut
                                                         : HttpFailure::Network,
                      std::move(error));
    }
    HttpResponse response;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(received_);
    if (response.status < 200 || response.status > 299) {
        response.failure = HttpFailure::HttpStatus;
        response.error = "HTTP error " + std::to_string(response.status);
    }
    return response;
}

} // namespace Platform::Http
