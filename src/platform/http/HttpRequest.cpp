#include "platform/http/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Platform::Http {

namespace {

// `prefix` is lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char actual) {
               return std::tolower(static_cast<unsigned char>(actual)) == expected;
           });
}

bool IsControlOrSpace(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

// RFC 9110 token characters.
bool IsTokenCharacter(char c) {
    static constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return std::isalnum(static_cast<unsigned char>(c)) || kSymbols.find(c) != std::string_view::npos;
}

std::string FindUrlProblem(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return "only http:// and https:// addresses are accepted: \"" + std::string(url) + "\"";
    }
    if (std::any_of(url.begin(), url.end(), IsControlOrSpace)) {
        return "the address holds spaces or control characters";
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return "the address names no host: \"" + std::string(url) + "\"";
    }
    return "";
}

std::string FindHeaderProblem(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenCharacter)) {
        return "invalid header name \"" + name + "\"";
    }
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return "the value of header \"" + name + "\" holds a line break or a NUL";
    }
    return "";
}

} // namespace

std::string FindRequestProblem(const HttpRequest& request) {
    if (std::string problem = FindUrlProblem(request.url); !problem.empty()) {
        return problem;
    }
    for (const auto& header : request.headers) {
        if (std::string problem = FindHeaderProblem(header); !problem.empty()) {
            return problem;
        }
    }
    if (request.method == HttpMethod::Get && !request.body.empty()) {
        return "a GET request carries no body";
    }
    if (request.options.connectTimeout.count() <= 0 || request.options.totalTimeout.count() <= 0 ||
        request.options.stallTimeout.count() < 0) {
        return "time-outs must be positive";
    }
    if (request.options.maxBodyBytes == 0) {
        return "the body limit must be positive";
    }
    return "";
}

} // namespace Platform::Http
