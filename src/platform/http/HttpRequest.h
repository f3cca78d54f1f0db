#pragma once
// One HTTP request as the client takes it, with the limits that bound it. Every request has a
// connect and a total time-out and a ceiling on the answer's size, so that neither a silent nor a
// hostile server can hold a request or the process's memory for ever.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Http {

// Names one request for Cancel; never reused within a client.
using RequestId = std::uint64_t;

enum class HttpMethod { Get, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The ceiling on any answer's body: far above our largest deck or picture.
inline constexpr std::size_t kMaxBodyBytes = 64u * 1024u * 1024u;
// Redirects followed before a request fails as a transport error. Only redirects to the same
// scheme, host and port are followed, for every request: another host would receive the
// request's headers and body, and its answer would pass for the first host's.
inline constexpr long kMaxRedirects = 8;
inline constexpr std::chrono::milliseconds kDefaultConnectTimeout{15'000};
inline constexpr std::chrono::milliseconds kDefaultTotalTimeout{60'000};

// How much of an answer has arrived, written by the worker as bytes come in and readable from
// any thread (a progress bar reads it once a frame). `expected` is 0 until the size is known.
struct TransferProgress {
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> expected{0};
};

struct HttpOptions {
    std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
    // From the start of the request to the last byte of the answer.
    std::chrono::milliseconds totalTimeout = kDefaultTotalTimeout;
    // A transfer that receives nothing for this long fails as TimedOut, also while it waits for
    // the answer to begin: a host that accepts and then stalls. Zero: no such limit.
    std::chrono::seconds stallTimeout{0};
    // Lower it for small answers; values above kMaxBodyBytes are held to kMaxBodyBytes.
    std::size_t maxBodyBytes = kMaxBodyBytes;
    // Where to report the answer's progress; none when nobody watches.
    std::shared_ptr<TransferProgress> progress;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in order. An empty value is sent as an empty header, not dropped.
    HttpHeaders headers;
    std::string body; // POST only; sent as raw bytes
    HttpOptions options;
};

// Why the request must not be sent, or "" when it may: the address must be http:// or https://
// with a host and without spaces or control characters, header names must be tokens, header
// values must not hold line breaks (they would smuggle extra headers), time-outs must be positive.
std::string FindRequestProblem(const HttpRequest& request);

} // namespace Platform::Http
