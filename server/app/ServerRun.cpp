#include "server/app/ServerRun.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "server/app/StopSignals.h"
#include "server/decks/DeckHost.h"
#include "server/decks/ServedFolder.h"
#include "server/http/HttpService.h"

namespace Tavo::Ludara::Server {
namespace {

std::string BaseUrl(const std::string& host, std::uint16_t port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

} // namespace

int RunServer(const ServerOptions& options, std::ostream& out, std::ostream& err) {
    if (options.logFile) {
        if (!Platform::Log::OpenFile(*options.logFile)) {
            err << "ludara-server: cannot open the log file " << options.logFile->string() << '\n';
            return 1;
        }
        Platform::Log::SetEchoToStderr(false);
    }
    std::string error;
    std::optional<ServedFolder> decks = ServedFolder::Open(options.decksFolder, error);
    if (!decks) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    const std::string decksRoot = decks->Root().string();

    // Before any thread exists, so that every thread leaves the stop signals to Wait.
    const StopSignals signals;
    HttpService http;
    DeckHost(std::move(*decks)).Mount(http.Routes());
    if (!http.Bind(options.http.host, options.http.port, error)) {
        err << "ludara-server: " << error << '\n';
        return 1;
    }
    http.Start();
    const std::string url = BaseUrl(options.http.host, http.Port());
    out << "ludara-server listening on " << url << " serving " << decksRoot << std::endl;
    Platform::Log::Info("listening on " + url + ", deck host serving " + decksRoot);

    const int signal = signals.Wait([&http] { return http.Running(); });
    if (signal == 0) {
        err << "ludara-server: the HTTP listener ended on its own\n";
        return 1;
    }
    Platform::Log::Info(std::string("stopping on ") + SignalName(signal));
    http.Stop();
    return 0;
}

} // namespace Tavo::Ludara::Server
