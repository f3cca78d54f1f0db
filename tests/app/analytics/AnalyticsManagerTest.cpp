#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/LudaraAnalyticsManager.h"
#include "app/records/AnalyticsEvent.h"
#include "engine/core/SceneLoader.h"
#include "net/webapi/WebApiFixture.h"
#include "platform/json/JsonMapping.h"

namespace {

using namespace Tavo::Ludara;

class AnalyticsManagerTest : public WebApiTesting::WebApiTest {
public:
    AnalyticsManagerTest() {
        runtime.scenes().Register("Game", [](Engine::View&) {});
        runtime.scenes().Load("Game");
        runner.RunFrames(1);
    }

    std::vector<AnalyticsEvent> Queued() { return AnalyticsManager::Instance().queue().Front(AnalyticsQueue::kMaxEvents); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : Queued()) names.push_back(event.name);
        return names;
    }
    void UseWebApi() {
        VersionController::versionConfig = Version{};
        VersionController::versionConfig->webapiUrl = api.BaseUrl();
    }
    std::vector<AnalyticsEvent> Delivered() {
        std::vector<AnalyticsEvent> all;
        for (const auto& seen : api.RequestsTo("analytics")) {
            auto batch = Platform::Json::FromJson<std::vector<AnalyticsEvent>>(seen.body);
            EXPECT_TRUE(batch) << seen.body;
            if (batch) all.insert(all.end(), batch->begin(), batch->end());
        }
        return all;
    }
};

TEST_F(AnalyticsManagerTest, AnEventWithoutAValueIsSentAsOne) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendDesignEvent("Modo:Ranqueado");
    analytics.SendDesignEvent("TimeOut", 0);
    const auto events = Queued();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].value, 1);
    EXPECT_EQ(events[1].value, 0);
    EXPECT_EQ(events[0].kind, "design");
}

TEST_F(AnalyticsManagerTest, TheNamedEventsOfTheGame) {
    LudaraAnalyticsManager::ClickAbrirChat();
    LudaraAnalyticsManager::ClickAbrirChat();
    LudaraAnalyticsManager::ClickMaisJogos(LudaraAnalyticsManager::kLogo);
    LudaraAnalyticsManager::ClickMaisJogos(7);
    LudaraAnalyticsManager::abriuDica = true;
    LudaraAnalyticsManager::ClickPalpitouAbrindoDica();
    runtime.SendApplicationFocus(false);
    runtime.SendApplicationPause(true);
    runtime.SendApplicationFocus(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ClickAbrirChat", "Clicou no mais jogos no logo tavo",
                                                 "ClickPalpitouAbrindoDica", "Foco:Game", "Pause:Game"}));
    LudaraAnalyticsManager::abriuDica = false;
}

TEST_F(AnalyticsManagerTest, EventsWaitInTheDataFolderUntilTheyAreDelivered) {
    AnalyticsManager::Instance().SendDesignEvent("Saiu:MainMenu");
    AnalyticsQueue afterRestart;
    afterRestart.Load();
    ASSERT_EQ(afterRestart.Size(), 1u) << "a run that ends before the next batch loses nothing";
    EXPECT_EQ(afterRestart.Front(1)[0].name, "Saiu:MainMenu");
}

TEST_F(AnalyticsManagerTest, BatchesOfFiftyLeaveEveryTenSeconds) {
    UseWebApi();
    api.Answer("analytics", "true");
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    for (int i = 0; i < 120; ++i) analytics.SendDesignEvent("MatchmakingTime", i);
    runner.RunFrames(9 * 60);
    EXPECT_TRUE(api.RequestsTo("analytics").empty()) << "nothing before the first ten seconds";
    ASSERT_TRUE(RunUntil([&] { return api.RequestsTo("analytics").size() == 3 && analytics.queue().Size() == 0; }));
    const auto delivered = Delivered();
    ASSERT_EQ(delivered.size(), 120u);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(delivered[static_cast<std::size_t>(i)].value, i) << "in order, none twice";
    AnalyticsQueue stored;
    stored.Load();
    EXPECT_EQ(stored.Size(), 0u);
}

TEST_F(AnalyticsManagerTest, AFailedBatchStaysQueued) {
    UseWebApi();
    api.Answer("analytics", "erro", 500);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendDesignEvent("Bonus", 3);
    ASSERT_TRUE(RunUntil([&] { return !api.RequestsTo("analytics").empty(); }));
    runner.RunFrames(10);
    EXPECT_EQ(analytics.queue().Size(), 1u);
    api.Answer("analytics", "true");
    ASSERT_TRUE(RunUntil([&] { return analytics.queue().Size() == 0; }));
}

} // namespace
