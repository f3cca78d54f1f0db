#include "platform/push/PushService.h"

#include <utility>

#include "platform/push/LocalPushService.h"

namespace Platform {
namespace {

std::shared_ptr<PushService>& Installed() {
    static std::shared_ptr<PushService> service;
    return service;
}

} // namespace

std::shared_ptr<PushService> PushService::Current() {
    std::shared_ptr<PushService>& service = Installed();
    if (!service) service = std::make_shared<LocalPushService>();
    return service;
}

void PushService::Install(std::shared_ptr<PushService> service) { Installed() = std::move(service); }

} // namespace Platform
