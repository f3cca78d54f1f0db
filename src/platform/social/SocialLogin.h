#pragma once
// The social network's login as the client sees it: a login asked for with read permissions,
// answered once with a result (or none). No provider is reachable from this machine, so none is
// installed by default; the login screen then says that the social login is unavailable.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct SocialLoginResult {
    std::string error;      // not empty when the login failed
    bool cancelled = false;
    std::string rawResult;  // the provider's answer as text
    bool loggedIn = false;
    std::string accessToken;  // when logged in
};

class SocialLogin {
public:
    using Done = std::function<void(std::optional<SocialLoginResult>)>;

    virtual ~SocialLogin() = default;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) = 0;

    // The installed provider, or none.
    static SocialLogin* Current();
    static void Install(std::unique_ptr<SocialLogin> provider);
};

} // namespace Platform
