#include "account/records/Torneio.h"

#include <chrono>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

Platform::Json::DateTime Now() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

} // namespace

std::int64_t Torneio::SecondsUntil(const std::optional<Platform::Json::DateTime>& date, Platform::Json::DateTime now) {
    if (!date || *date <= now) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(*date - now).count();
}

std::int64_t Torneio::DataInicioSeconds() const { return SecondsUntil(DataInicio, Now()); }
std::int64_t Torneio::DataFimSeconds() const { return SecondsUntil(DataFim, Now()); }
std::int64_t Torneio::DivulgacaoInicioSeconds() const { return SecondsUntil(DivulgacaoInicio, Now()); }
std::int64_t Torneio::DivulgacaoFimSeconds() const { return SecondsUntil(DivulgacaoFim, Now()); }

std::string Torneio::ToString() const { return Platform::Json::ToJson(*this); }

} // namespace Tavo::Ludara
