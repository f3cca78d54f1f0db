// The client's entry point: options, data folder, log, first scene.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/SettingsInstall.h"
#include "app/startup/ClientOptions.h"
#include "engine/gallery/GalleryScene.h"
#include "engine/render/ClientHost.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace {

// The window (or, headless, the off-screen frame on the simulated clock) and its frames.
int RunClient(const Tavo::Ludara::ClientOptions& options) {
    Engine::HostOptions host;
    host.headless = options.headless;
    host.width = options.width;
    host.height = options.height;
    host.headlessFrames = static_cast<std::uint64_t>(options.headlessFrames);
    host.screenshot = options.screenshotFile;
    host.clearColor = Engine::Color::FromBytes(0, 52, 82);
    auto client = Engine::ClientHost::Create(host);
    if (!client) {
        std::fprintf(stderr, "ludara: cannot open a window (is there a display?); --headless runs without one\n");
        return 1;
    }
    if (options.gallery) {
        Engine::GalleryScene::Register(client->runtime());
        client->runtime().scenes().Load(Engine::GalleryScene::kName);
    }
    return client->Run();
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
    return RunClient(options);
}
