#pragma once
// What players do, reported to the game's analytics: design events (a name and a value) and
// progression events. Events go into an AnalyticsQueue at once and leave in batches of up to
// kBatchSize every kSendSeconds of real time, as a POST of a JSON list to the web API's
// "analytics/" (no waiting overlay; a failed batch stays queued for the next one). The
// application's focus, pause and quit are reported with the active scene's name. One per
// process, on the view "AnalyticsManager" that survives scene changes. Main thread.

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/analytics/AnalyticsQueue.h"
#include "engine/core/Component.h"

namespace Platform::Http {
class HttpClient;
}

namespace Tavo::Ludara {

class AnalyticsManager : public Engine::Component {
public:
    static constexpr std::string_view kManagerName = "AnalyticsManager";
    static constexpr std::size_t kBatchSize = 50;
    static constexpr float kSendSeconds = 10;
    // The value of an event sent without one (it goes out as 1).
    static constexpr double kNoValue = -std::numeric_limits<double>::infinity();

    AnalyticsManager();
    ~AnalyticsManager() override;

    static AnalyticsManager& Instance();

    bool abriuChat = false;
    bool isDeveloper = false;
    // Nicknames (compared in lower case) that count as developers; from the settings.
    std::vector<std::string> devApelidos;

    void SendDesignEvent(std::string_view eventName, double eventValue = kNoValue);
    void SendProgressionEvent(std::string_view status, std::string_view progression01,
                              std::string_view progression02 = "", std::optional<int> score = std::nullopt);

    void CheckUserDev(std::string_view nickname);
    // A successful login: "TavoLogin" with the player's id, then the version's progression.
    void Login(int idTavo);

    const AnalyticsQueue& queue() const { return queue_; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Engine::Routine SendLoop();
    Engine::Routine SendBatch();
    void SendSceneEvent(std::string_view prefix);

    AnalyticsQueue queue_;
    std::unique_ptr<Platform::Http::HttpClient> http_;
};

} // namespace Tavo::Ludara
