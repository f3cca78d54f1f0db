#pragma once
// What a finished HTTP request hands its callback: the status, the body bytes and, when it
// failed, why. A transport failure (no usable answer) and an error status (the server answered,
// but with 4xx/5xx) are told apart, because callers log and recover from them differently.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Http {

enum class HttpFailure {
    None,           // a 2xx answer arrived in full
    InvalidRequest, // refused before anything was sent (address not http/https, bad header)
    Network,        // no connection, TLS failure, too many redirects, connection lost
    TimedOut,       // the connect or total time-out ran out
    BodyTooLarge,   // the answer grew past the request's body limit; the body is dropped
    HttpStatus,     // the server answered with a status outside 2xx; the body is kept
};

struct HttpResponse {
    long status = 0; // the last HTTP status received; 0 when no answer arrived
    std::vector<std::uint8_t> body;
    std::string error; // empty exactly when Ok()
    HttpFailure failure = HttpFailure::None;

    bool Ok() const { return failure == HttpFailure::None; }
    // True when the server gave no usable answer at all (every failure but HttpStatus).
    bool IsTransportError() const { return !Ok() && failure != HttpFailure::HttpStatus; }
    // The body as text (UTF-8 by our servers' convention; bytes are passed through unchanged).
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

} // namespace Platform::Http
