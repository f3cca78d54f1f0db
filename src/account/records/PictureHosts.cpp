#include "account/records/PictureHosts.h"

#include <utility>

#include "platform/core/HostName.h"

namespace Tavo::Ludara {
namespace {

PictureHosts& CurrentHosts() {
    static PictureHosts hosts;
    return hosts;
}

} // namespace

std::string PictureHosts::AvatarStorageHostName() const { return Platform::HostNameOf(avatarStorageUrl); }

std::string PictureHosts::FacebookGraphHostName() const { return Platform::HostNameOf(facebookGraphHost); }

const PictureHosts& PictureHosts::Current() { return CurrentHosts(); }

void PictureHosts::SetCurrent(PictureHosts hosts) { CurrentHosts() = std::move(hosts); }

} // namespace Tavo::Ludara
