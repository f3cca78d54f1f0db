// The client's entry point: options, data folder, log and settings; then the run itself.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "client/ClientRun.h"
#include "app/settings/SettingsInstall.h"
#include "client/ClientOptions.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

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
    // Writes cut short by a kill leave their temporary files; a minute is far longer than a write.
    Platform::AtomicFile::RemoveLeftovers(Platform::DataFolder::Get(), std::chrono::seconds(60));
    if (const auto error = InstallClientSettings(options.settingsFile, options.settingOverrides)) {
        std::fprintf(stderr, "ludara: %s\n%s", error->c_str(), ClientUsage().c_str());
        return 2;
    }
    return RunClient(options);
}
