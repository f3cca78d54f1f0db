#pragma once
// One accepted connection: reads requests one after the other (a kept-alive connection), each in
// three timed steps (the first byte within the idle limit, or the head limit on a new connection;
// the head within the head limit, at most its bytes and fields; the body within the body limit), hands each to its route and writes the answer. Any failure, a
// time limit or a request the server refuses to read closes the connection. Lives as long as an
// operation of its own is pending (shared_ptr), on its own strand.

#include <atomic>
#include <memory>
#include <optional>

#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "server/http/HttpExchange.h"
#include "server/http/HttpLimits.h"
#include "server/http/HttpRouter.h"
#include "server/http/RequestLog.h"

namespace Tavo::Ludara::Server {

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // What every connection shares; owned by the service, outlives every connection.
    struct Shared {
        const HttpRouter& router;
        const HttpLimits& limits;
        boost::asio::thread_pool& blocking;
        RequestLog& log;
        std::atomic<std::size_t> open{0};
    };

    HttpConnection(boost::asio::ip::tcp::socket socket, Shared& shared);
    ~HttpConnection();

    void Start();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::span_body<const char>>;

    void WaitForRequest();
    void ReadHead();
    void ReadBody();
    bool TooManyFields() const;
    void Dispatch();
    void Answer(HttpAnswer answer, bool keepAlive);
    void AnswerAndClose(int status, const char* text);
    void Linger();
    void Close();
    IncomingRequest TakeRequest();

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    Shared& shared_;
    std::string peer_;
    bool head_ = false;
    // Some request has been answered: the connection is a kept-alive one now.
    bool answered_ = false;
    // A request was refused unread; the connection closes gracefully after the answer.
    bool refused_ = false;
    std::size_t lingered_ = 0;
    // The answer being written and the body it points into.
    std::optional<Response> response_;
    std::shared_ptr<const std::string> body_;
};

} // namespace Tavo::Ludara::Server
