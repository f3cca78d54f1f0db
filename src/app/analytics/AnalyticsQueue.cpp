#include "app/analytics/AnalyticsQueue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/AtomicFile.h"

namespace Tavo::Ludara {
namespace {

constexpr const char* kTag = "AnalyticsQueue";

std::filesystem::path FilePath() { return Platform::DataFolder::Get() / AnalyticsQueue::kFileName; }

} // namespace

void AnalyticsQueue::Load() {
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    auto read = Platform::Json::FromJson<std::vector<AnalyticsEvent>>(text.str());
    if (!read) {
        Platform::Log::Tagged(kTag, "the stored events could not be read and are dropped: " + read.Error());
        return;
    }
    events_.assign(read->begin(), read->end());
    while (events_.size() > kMaxEvents) events_.pop_front();
}

void AnalyticsQueue::Push(AnalyticsEvent event) {
    events_.push_back(std::move(event));
    if (events_.size() > kMaxEvents) events_.pop_front();
    Save();
}

std::vector<AnalyticsEvent> AnalyticsQueue::Front(std::size_t count) const {
    const auto end = events_.begin() + static_cast<std::ptrdiff_t>(std::min(count, events_.size()));
    return {events_.begin(), end};
}

void AnalyticsQueue::Drop(std::size_t count) {
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(std::min(count, events_.size())));
    Save();
}

void AnalyticsQueue::Save() const {
    try {
        Platform::DataFolder::Ensure();
        Platform::AtomicFile::Write(FilePath(), Platform::Json::ToJson(std::vector<AnalyticsEvent>(events_.begin(), events_.end())));
    } catch (const std::system_error& error) {
        Platform::Log::Tagged(kTag, std::string("the events are kept in memory only: ") + error.what());
    }
}

} // namespace Tavo::Ludara
