#include "engine/render/Application.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/render/ScreenHost.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

ScreenHost* gHost = nullptr;
int gTargetFrameRate = 60;
bool gQuitRequested = false;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// An address as it may appear in a log line: control characters shown as '?', so a refused
// address cannot forge further lines.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 300));
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
    }
    return out;
}

} // namespace

void Application::SetHost(ScreenHost* host) { gHost = host; }

int Application::targetFrameRate() { return gTargetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { gTargetFrameRate = std::max(framesPerSecond, 1); }

bool Application::IsBrowsableUrl(std::string_view url) {
    const bool http = StartsWithNoCase(url, "http://");
    const bool https = StartsWithNoCase(url, "https://");
    const std::size_t hostStart = http ? 7 : 8;
    if ((!http && !https) || url.size() <= hostStart) return false;
    // Control characters and spaces never belong in an address handed to another program.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsBrowsableUrl(url)) {
        Platform::Log::Tagged("Application.OpenUrl", "refused an address that is not http or https: " + Printable(url));
        return false;
    }
    if (gHost == nullptr) {
        Platform::Log::Tagged("Application.OpenUrl", "no screen to open " + std::string(url) + " from");
        return false;
    }
    return gHost->LaunchBrowser(std::string(url));
}

void Application::Quit() { gQuitRequested = true; }
bool Application::quitRequested() { return gQuitRequested; }
void Application::ClearQuitRequest() { gQuitRequested = false; }

} // namespace Engine
