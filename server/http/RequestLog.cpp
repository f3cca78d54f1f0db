/*
 * Builds one line per outcome; answers below 400 go straight to the log, while refusals pass a
 * counter kept for each peer. Both public methods meet in WriteRefusal, which decides under the
 * mutex and writes after releasing it, so a slow log write does not hold the lock. A peer's window
 * starts with a refusal and is renewed by a later one, not by a timer.
 */
#include "server/http/RequestLog.h"

#include "platform/core/Log.h"
#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

// Peers tracked at once; beyond it, ended windows are forgotten first, then new peers' refusals
// are dropped uncounted (many addresses at once are one attack, already visible in the log).
constexpr std::size_t kMaxPeers = 4096;

} // namespace

void RequestLog::Answered(const std::string& peer, const IncomingRequest& request, const HttpAnswer& answer) {
    // A HEAD request counts as 0 bytes even when its handler filled the body. For other methods
    // the body pointer must not be null.
    const std::size_t bytes = request.method == "HEAD" ? 0 : answer.body->size();
    std::string line = peer + " " + LogSafeText(request.method.substr(0, kMaxLoggedTarget)) + " " +
                       LogSafeTarget(request.target) + " " + std::to_string(answer.status) + " " +
                       std::to_string(bytes);
    if (!answer.logNote.empty()) line += " (" + LogSafeNote(answer.logNote) + ")";
    if (answer.status < 400) return Platform::Log::Info(line);
    WriteRefusal(peer, line);
}

void RequestLog::Refused(const std::string& peer, int status, std::string_view why) {
    WriteRefusal(peer, peer + " HTTP " + std::to_string(status) + ": " + std::string(why));
}

void RequestLog::WriteRefusal(const std::string& peer, const std::string& line) {
    const auto now = std::chrono::steady_clock::now();
    std::size_t leftOut = 0;
    {
        const std::lock_guard lock(mutex_);
        auto found = windows_.find(peer);
        if (found == windows_.end()) {
            if (windows_.size() >= kMaxPeers) ForgetEndedWindows(now);
            if (windows_.size() >= kMaxPeers) return;
            found = windows_.emplace(peer, PeerWindow{now}).first;
        }
        PeerWindow& window = found->second;
        // The count is saved before the reset clears it. With a limit of 20, a window of 25
        // refusals drops 5, and the peer's first refusal after the window reports those 5 ahead of
        // its own line.
        if (now - window.start >= limits_.refusalWindow) {
            leftOut = window.dropped;
            window = PeerWindow{now};
        }
        if (window.logged >= limits_.refusalLinesPerPeer) {
            ++window.dropped;
            return;
        }
        ++window.logged;
    }
    if (leftOut > 0) {
        Platform::Log::Warning(peer + ": " + std::to_string(leftOut) + " more refusals were not logged");
    }
    Platform::Log::Warning(line);
}

void RequestLog::ForgetEndedWindows(std::chrono::steady_clock::time_point now) {
    std::erase_if(windows_, [&](const auto& entry) { return now - entry.second.start >= limits_.refusalWindow; });
}

} // namespace Tavo::Ludara::Server
