#include "platform/social/SocialLogin.h"

namespace Platform {
namespace {

std::unique_ptr<SocialLogin>& Installed() {
    static std::unique_ptr<SocialLogin> provider;
    return provider;
}

} // namespace

SocialLogin* SocialLogin::Current() { return Installed().get(); }

void SocialLogin::Install(std::unique_ptr<SocialLogin> provider) { Installed() = std::move(provider); }

} // namespace Platform
