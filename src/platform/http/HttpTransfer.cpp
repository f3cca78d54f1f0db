#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <cctype>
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

// Scheme, host and port (the scheme's own when none is written), or "" for an address that
// does not parse.
std::string Origin(const char* url) {
    CURLU* parsed = curl_url();
    std::string origin;
    if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK) {
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* value = nullptr;
            if (curl_url_get(parsed, part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK) {
                origin.clear();
                break;
            }
            origin += std::string(value) + "|";
            curl_free(value);
        }
    }
    curl_url_cleanup(parsed);
    std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
    return origin;
}

bool IsRedirectStatus(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// libcurl drops a header given as "Name:"; "Name;" is its form for a header with an empty value.
std::string HeaderLine(const std::string& name, const std::string& value) {
    return value.empty() ? name + ";" : name + ": " + value;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, long hops)
    : request_(std::move(request)),
      maxBodyBytes_(std::min(request_.options.maxBodyBytes, kMaxBodyBytes)),
      hops_(hops),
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
    // The address may not lead to file://, ftp:// or the like (redirects keep the scheme).
    Set(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    Set(easy_, CURLOPT_FOLLOWLOCATION, 0L);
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

std::string HttpTransfer::RedirectTarget(CURLcode result) const {
    long status = 0;
    char* target = nullptr;
    if (result != CURLE_OK || tooLarge_) return "";
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (!IsRedirectStatus(status) || curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &target) != CURLE_OK ||
        target == nullptr) {
        return "";
    }
    return target;
}

std::optional<HttpRequest> HttpTransfer::FollowUp(CURLcode result) const {
    const std::string target = RedirectTarget(result);
    if (target.empty() || hops_ >= kMaxRedirects) return std::nullopt;
    const std::string origin = Origin(request_.url.c_str());
    if (origin.empty() || origin != Origin(target.c_str())) return std::nullopt;
    HttpRequest next = request_;
    next.url = target;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // As browsers do: only 307 and 308 repeat a POST; the others turn it into a GET.
    if (status != 307 && status != 308) {
        next.method = HttpMethod::Get;
        next.body.clear();
    }
    return next;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    // A redirect that reaches here is one not followed.
    if (const std::string target = RedirectTarget(result); !target.empty()) {
        return Failed(HttpFailure::Network, hops_ >= kMaxRedirects
                                                ? "more than " + std::to_string(kMaxRedirects) + " redirects"
                                                : "a redirect to another scheme, host or port is not followed: " + target);
    }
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
