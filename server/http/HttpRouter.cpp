/*
 * Keeps the routes in the order they were added, beside the set of methods they take. Find looks
 * for a handler, and when there is none Refusal uses the method set to choose between 405 and 404.
 * A Match points into the route list, so it must not be kept across a later Add.
 */
#include "server/http/HttpRouter.h"

namespace Tavo::Ludara::Server {

void HttpRouter::Add(std::string method, std::string path, HttpHandler handler, RouteOptions options) {
    // The set is filled first, because method is moved from below.
    methods_.insert(method);
    if (method == "GET") methods_.insert("HEAD");
    routes_.push_back(Route{std::move(method), std::move(path), std::move(handler), options});
}

std::string HttpRouter::RoutedMethod(const std::string& method) { return method == "HEAD" ? "GET" : method; }

HttpRouter::Match HttpRouter::Find(const IncomingRequest& request) const {
    const std::string method = RoutedMethod(request.method);
    const std::string_view path = request.Path();
    const Route* best = nullptr;
    for (const Route& route : routes_) {
        if (route.method != method) continue;
        if (!route.options.prefix) {
            if (path == route.path) return Match{&route.handler, route.options.blocking};
            continue;
        }
        const bool matches = path.substr(0, route.path.size()) == route.path;
        // The strict comparison keeps the earlier of two equal prefixes. With "/" and "/decks/",
        // the path "/decks/12" takes the second, 7 characters against 1. The loop still goes on,
        // since an exact route may come later.
        if (matches && (best == nullptr || route.path.size() > best->path.size())) best = &route;
    }
    return best ? Match{&best->handler, best->options.blocking} : Match{};
}

HttpAnswer HttpRouter::Refusal(const IncomingRequest& request) const {
    if (methods_.count(request.method) == 0) {
        HttpAnswer answer = HttpAnswer::Text(405, "method not allowed\n");
        answer.headers.emplace_back("Allow", AllowedList());
        return answer;
    }
    return HttpAnswer::Text(404, "not found\n");
}

std::string HttpRouter::AllowedList() const {
    std::string joined;
    for (const std::string& method : methods_) joined += (joined.empty() ? "" : ", ") + method;
    return joined;
}

} // namespace Tavo::Ludara::Server
