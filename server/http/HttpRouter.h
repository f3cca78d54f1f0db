#pragma once
// Which handler answers a request: routes by method and path, an exact path or a prefix (the
// longest matching prefix wins, an exact path beats any prefix). HEAD is answered by the GET
// routes. A method that no route takes is 405 with the methods that are taken; a taken method
// with no matching path is 404.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/http/HttpExchange.h"

namespace Tavo::Ludara::Server {

using HttpHandler = std::function<HttpAnswer(const IncomingRequest&)>;

struct RouteOptions {
    // The path is a prefix: "/" takes every path.
    bool prefix = false;
    // The handler may wait (a password hash, the database, an e-mail): it runs on the service's
    // pool of blocking threads instead of the socket threads.
    bool blocking = false;
};

class HttpRouter {
public:
    struct Match {
        const HttpHandler* handler = nullptr;
        bool blocking = false;
    };

    void Add(std::string method, std::string path, HttpHandler handler, RouteOptions options = {});

    // The route for the request, or none; then Refusal gives the answer.
    Match Find(const IncomingRequest& request) const;
    HttpAnswer Refusal(const IncomingRequest& request) const;

private:
    struct Route {
        std::string method;
        std::string path;
        HttpHandler handler;
        RouteOptions options;
    };

    static std::string RoutedMethod(const std::string& method);
    std::string AllowedList() const;

    std::vector<Route> routes_;
    std::set<std::string> methods_;
};

} // namespace Tavo::Ludara::Server
