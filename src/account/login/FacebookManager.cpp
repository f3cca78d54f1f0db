/*
 * Keeps one pair of callbacks while the provider's login runs, then passes the outcome to one of
 * them. A new DoFBLogin replaces a pair still waiting.
 */
#include "account/login/FacebookManager.h"

#include <utility>

#include "app/scenes/PersistentManager.h"

namespace Tavo::Ludara {

FacebookManager& FacebookManager::instance() { return PersistentManager<FacebookManager>(kManagerName); }

void FacebookManager::DoFBLogin(Success successCallBack, Error errorCallBack) {
    Platform::SocialLogin* provider = Platform::SocialLogin::Current();
    if (provider == nullptr) {
        errorCallBack(std::string(kUnavailable));
        return;
    }
    success_ = std::move(successCallBack);
    error_ = std::move(errorCallBack);
    // The callbacks are stored before this call, so a provider that answers immediately still
    // finds them. The watch drops an answer that arrives after this component is gone.
    provider->LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                       [watch = Watch(), this](std::optional<Platform::SocialLoginResult> result) {
                                           if (watch.Alive()) HandleLoginResult(result);
                                       });
}

void FacebookManager::HandleLoginResult(const std::optional<Platform::SocialLoginResult>& result) {
    // Both callbacks are taken out before either runs, so a repeated result finds none and a
    // callback may start another login without its new pair being wiped.
    Success success = std::exchange(success_, {});
    Error error = std::exchange(error_, {});
    if (!success || !error) return;
    if (!result) return error(std::nullopt);
    if (!result->error.empty()) return error(result->error);
    if (result->cancelled) return error(result->rawResult);
    if (result->loggedIn) return success(result->accessToken);
    error(std::nullopt);
}

} // namespace Tavo::Ludara
