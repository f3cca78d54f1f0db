#pragma once
// The social network's login for the login screen: asks the installed provider
// (Platform::SocialLogin) for a login with the read permissions "public_profile", "email" and
// "user_friends" and turns its result into the success action (the access token) or the error
// action (a text, or none). Without a provider the error action gets kUnavailable at once.
// One per process, on the view "FacebookManager" that survives scene changes. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/social/SocialLogin.h"

namespace Tavo::Ludara {

class FacebookManager : public Engine::Component {
public:
    static constexpr std::string_view kManagerName = "FacebookManager";
    static constexpr const char* kUnavailable = "LOGIN COM FACEBOOK INDISPONÍVEL NO MOMENTO.";

    using Success = std::function<void(std::optional<std::string> accessToken)>;
    using Error = std::function<void(std::optional<std::string> text)>;

    static FacebookManager& instance();

    void DoFBLogin(Success successCallBack, Error errorCallBack);
    void HandleLoginResult(const std::optional<Platform::SocialLoginResult>& result);

private:
    Success success_;
    Error error_;
};

} // namespace Tavo::Ludara
