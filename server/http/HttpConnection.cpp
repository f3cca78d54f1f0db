/*
 * Serves HTTP requests one after another on a single socket, as a chain of asynchronous steps:
 * wait, read the head, read the body, dispatch, answer, then wait again or close. Each pending
 * step holds a shared pointer to the connection, which keeps it alive until the chain ends. One
 * step runs at a time, so the buffer, parser and response need no lock, provided work done on the
 * blocking pool returns to the stream's executor before touching them. Requests refused while
 * being read skip dispatch and end in a lingering close.
 */
#include "server/http/HttpConnection.h"

#include <iterator>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "platform/core/Log.h"
#include "server/http/LogSafeText.h"
#include "server/http/RequestLog.h"

namespace Tavo::Ludara::Server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

constexpr std::size_t kReadChunk = 4096;
constexpr std::chrono::milliseconds kLingerTime{2000};
constexpr std::size_t kMaxLingerBytes = 1024 * 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// A request the parser could not read as HTTP (as opposed to a connection that ended or ran out
// of time): it deserves a 400 before the connection closes.
bool IsMalformed(const beast::error_code& error) {
    // Parser errors share one category, so any of its values will do to obtain it. Limit errors
    // belong to it too, which is why callers test for those first.
    return error.category() == http::make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

// A handler that throws answers 500: one request fails, the server goes on.
HttpAnswer Handle(const HttpHandler& handler, const IncomingRequest& request) {
    // Both catches are needed: an exception of any type would otherwise escape into the thread
    // that runs the handler, and the client would get no answer.
    try {
        return handler(request);
    } catch (const std::exception& error) {
        Platform::Log::Error("HTTP handler for " + LogSafeTarget(request.target) + " failed: " + error.what());
    } catch (...) {
        Platform::Log::Error("HTTP handler for " + LogSafeTarget(request.target) + " failed");
    }
    return HttpAnswer::Text(500, "internal error\n");
}

} // namespace

HttpConnection::HttpConnection(net::ip::tcp::socket socket, Shared& shared)
    : stream_(std::move(socket)), shared_(shared) {
    // Counts the connection for the object's whole life; the destructor takes it off again.
    ++shared_.open;
    beast::error_code ignored;
    // The address is read once and kept, since a closed socket can no longer supply it. The client
    // may already be gone, in which case the log shows "-".
    const auto remote = stream_.socket().remote_endpoint(ignored);
    peer_ = ignored ? "-" : remote.address().to_string();
}

HttpConnection::~HttpConnection() { --shared_.open; }

void HttpConnection::Start() {
    // This cannot happen in the constructor, because shared_from_this needs a shared_ptr that
    // already owns the object.
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->WaitForRequest(); });
}

// The idle limit runs until the next request's first byte (the head's limit for a new
// connection's first request); the head's own limit starts there.
void HttpConnection::WaitForRequest() {
    // A client may send its next request before the last answer arrives, and those bytes are then
    // already in the buffer. Waiting on the socket for them could stall until the idle limit.
    if (buffer_.size() > 0) {
        ReadHead();
        return;
    }
    stream_.expires_after(answered_ ? shared_.limits.idleTime : shared_.limits.headTime);
    stream_.async_read_some(buffer_.prepare(kReadChunk),
                            [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                if (error) return self->Close();
                                self->buffer_.commit(bytes);
                                self->ReadHead();
                            });
}

void HttpConnection::ReadHead() {
    // A parser reads a single message, so each request gets a fresh one, with its limits set
    // again.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_.limits.maxHeadBytes));
    parser_->body_limit(shared_.limits.maxBodyBytes);
    stream_.expires_after(shared_.limits.headTime);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                // Both limits are checked before IsMalformed, which would turn
                                // them into a 400. The body limit can show up this early when the
                                // declared Content-Length is already too large.
                                if (error == http::error::header_limit) {
                                    return self->AnswerAndClose(431, "request head too large");
                                }
                                if (error == http::error::body_limit) {
                                    return self->AnswerAndClose(413, "request body too large");
                                }
                                if (IsMalformed(error)) return self->AnswerAndClose(400, "malformed request");
                                // What remains is a connection that ended, timed out or failed, so
                                // there is nobody to answer.
                                if (error) return self->Close();
                                if (self->TooManyFields()) {
                                    return self->AnswerAndClose(431, "too many header fields");
                                }
                                self->ReadBody();
                            });
}

void HttpConnection::ReadBody() {
    // The parser is already done after the head when the request has no body.
    if (parser_->is_done()) return Dispatch();
    if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
        // The client waits for this before it sends the body (libcurl does so for larger bodies).
        stream_.expires_after(shared_.limits.writeTime);
        // kContinue has static storage, so its bytes outlive the asynchronous write.
        return net::async_write(stream_, net::buffer(kContinue),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (error) return self->Close();
                                    // Without this the second pass through ReadBody would find the
                                    // field again and send another 100 instead of reading the
                                    // body.
                                    self->parser_->get().erase(http::field::expect);
                                    self->ReadBody();
                                });
    }
    stream_.expires_after(shared_.limits.bodyTime);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        // A chunked body announces no total size, so its excess is noticed only while reading.
        if (error == http::error::body_limit) return self->AnswerAndClose(413, "request body too large");
        if (IsMalformed(error)) return self->AnswerAndClose(400, "malformed request");
        if (error) return self->Close();
        self->Dispatch();
    });
}

bool HttpConnection::TooManyFields() const {
    const auto& head = parser_->get();
    return static_cast<std::size_t>(std::distance(head.begin(), head.end())) > shared_.limits.maxHeaderFields;
}

IncomingRequest HttpConnection::TakeRequest() {
    // Releasing moves the message out of the parser, so whatever is needed from the parser has to
    // be read before this call.
    http::request<http::string_body> message = parser_->release();
    IncomingRequest request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    // A repeated field gives one entry per occurrence, in the order of the message.
    for (const auto& field : message) {
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    request.body = std::move(message.body());
    return request;
}

void HttpConnection::Dispatch() {
    // Both values are taken before TakeRequest empties the parser.
    const bool keepAlive = parser_->keep_alive();
    head_ = parser_->get().method() == http::verb::head;
    auto request = std::make_shared<IncomingRequest>(TakeRequest());
    const HttpRouter::Match route = shared_.router.Find(*request);
    if (route.handler == nullptr) {
        HttpAnswer refusal = shared_.router.Refusal(*request);
        shared_.log.Answered(peer_, *request, refusal);
        return Answer(std::move(refusal), keepAlive);
    }
    // The request is shared because the closure is copied when posted; self keeps the connection
    // alive while the handler runs.
    const auto run = [self = shared_from_this(), request, handler = route.handler, keepAlive] {
        HttpAnswer answer = Handle(*handler, *request);
        self->shared_.log.Answered(self->peer_, *request, answer);
        // A blocking handler finishes on a pool thread, so the answer goes back to the stream's
        // executor. Without the pool this hop can run at once.
        net::dispatch(self->stream_.get_executor(), [self, answer = std::move(answer), keepAlive]() mutable {
            self->Answer(std::move(answer), keepAlive);
        });
    };
    if (route.blocking) {
        net::post(shared_.blocking, run);
    } else {
        run();
    }
}

void HttpConnection::Answer(HttpAnswer answer, bool keepAlive) {
    // The response only points at the body bytes and the write only refers to the response, so
    // both live in members until the write completes.
    body_ = std::move(answer.body);
    response_.emplace();
    Response& response = *response_;
    response.result(static_cast<unsigned>(answer.status));
    response.version(11);
    response.set(http::field::content_type, answer.contentType);
    // These come after the content type, so a handler's own header of that name replaces it.
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    response.keep_alive(keepAlive);
    // A HEAD answer states the length the body would have but sends none of it; otherwise
    // prepare_payload sets the length from the span.
    if (head_) {
        response.set(http::field::content_length, std::to_string(body_->size()));
    } else {
        response.body() = beast::span<const char>(body_->data(), body_->size());
        response.prepare_payload();
    }
    stream_.expires_after(shared_.limits.writeTime);
    http::async_write(stream_, response, [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
        // The response goes first, since it points into the body.
        self->response_.reset();
        self->body_.reset();
        if (error) return self->Close();
        self->answered_ = true;
        // Checked before keepAlive, because refusals also pass false there and would otherwise
        // close at once.
        if (self->refused_) return self->Linger();
        if (!keepAlive) return self->Close();
        self->WaitForRequest();
    });
}

void HttpConnection::AnswerAndClose(int status, const char* text) {
    // An earlier HEAD on this connection may have left the flag set, which would drop the
    // refusal's text.
    head_ = false;
    refused_ = true;
    shared_.log.Refused(peer_, status, text);
    Answer(HttpAnswer::Text(status, std::string(text) + "\n"), false);
}

// After a refusal the client may still be sending what was refused: closing at once would make
// the system reset the connection, and the client could lose the answer. So the sending side
// closes first and what still arrives is read and dropped, for a short while.
void HttpConnection::Linger() {
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kLingerTime);
    // The bytes read below are never committed, so the buffer does not grow while draining.
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kReadChunk),
                            [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                // The count adds up over all rounds, so a client that keeps
                                // sending is cut off once it passes 1 MiB.
                                if (error || (self->lingered_ += bytes) > kMaxLingerBytes) return self->Close();
                                self->Linger();
                            });
}

void HttpConnection::Close() {
    beast::error_code ignored;
    // Errors are ignored because the peer may have gone first. No new step is started, so the
    // object is freed once the last callback lets go of it.
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream_.socket().close(ignored);
}

} // namespace Tavo::Ludara::Server
