// The client's entry point: options, data folder, log, first scene.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/SettingsInstall.h"
#include "app/startup/ClientOptions.h"
#include "engine/core/FrameRunner.h"
#include "engine/core/Runtime.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace {

// Runs the client's frames on the simulated clock, with no display, then quits cleanly.
int RunHeadless(const Tavo::Ludara::ClientOptions& options) {
    Engine::Runtime runtime(std::make_unique<Engine::SimulatedClock>());
    Engine::FrameRunner(runtime).RunFrames(static_cast<std::uint64_t>(options.headlessFrames));
    runtime.SendApplicationQuit();
    Platform::Log::Info("[ludara] headless run ended after " + std::to_string(runtime.time().frameCount) + " frames");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Tavo::Ludara;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseClientOptions(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::fprintf(stderr, "ludara: %s\n%s", error->message.c_str(), ClientUsage().c_str());
        return 2;
    }
    const auto& options = std::get<ClientOptions>(parsed);
    if (options.showHelp) {
        std::printf("%s", ClientUsage().c_str());
        return 0;
    }
    if (options.dataDir) Platform::DataFolder::Set(*options.dataDir);
    if (Platform::DataFolder::Ensure()) Platform::Log::OpenFile(Platform::DataFolder::Get() / "ludara.log");
    if (const auto error = InstallClientSettings(options.settingsFile, options.settingOverrides)) {
        std::fprintf(stderr, "ludara: %s\n%s", error->c_str(), ClientUsage().c_str());
        return 2;
    }
    if (!options.headless) {
        std::fprintf(stderr, "ludara: this build has no window yet; run it with --headless\n");
        return 1;
    }
    return RunHeadless(options);
}
