// The analytics endpoint on a real loopback port, asked with the project's own HTTP client:
// a batch is stored whole, anything else is refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/records/AnalyticsEvent.h"
#include "platform/json/JsonMapping.h"
#include "server/http/HttpService.h"
#include "server/store/SqliteDatabase.h"
#include "server/support/ApiClient.h"
#include "server/web/AnalyticsApi.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

AnalyticsEvent Design(const std::string& name, double value) {
    AnalyticsEvent event;
    event.kind = AnalyticsEvent::kDesign;
    event.name = name;
    event.value = value;
    event.time = 1700000000000;
    return event;
}

class AnalyticsApiTest : public ::testing::Test {
protected:
    AnalyticsApiTest() {
        std::string error;
        if (!http_.Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
        api_.Mount(http_.Routes());
        http_.Start();
    }
    ~AnalyticsApiTest() override { http_.Stop(); }

    Platform::Http::HttpResponse Post(const std::string& body) {
        return client_.Post("http://127.0.0.1:" + std::to_string(http_.Port()) + "/analytics/", body, "token");
    }

    // The stored rows as "kind name value progression02 score".
    std::vector<std::string> Rows() {
        SqliteDatabase db(scratch_.Path() / AnalyticsApi::kFileName);
        SqliteStatement rows = db.Prepare(
            "SELECT kind, name, value, progression02, coalesce(score, -1), happened_at FROM analytics_events ORDER BY id");
        std::vector<std::string> found;
        while (rows.Step()) {
            found.push_back(rows.Text(0) + " " + rows.Text(1) + " " + rows.Text(2) + " " + rows.Text(3) + " " +
                            std::to_string(rows.Int(4)) + " " + std::to_string(rows.Int(5)));
        }
        return found;
    }

    TestSupport::ScratchFolder scratch_;
    AnalyticsApi api_{scratch_.Path()};
    HttpService http_;
    ServerTest::ApiClient client_;
};

TEST_F(AnalyticsApiTest, ABatchIsStoredWhole) {
    AnalyticsEvent progression;
    progression.kind = AnalyticsEvent::kProgression;
    progression.name = "Complete";
    progression.progression01 = "version";
    progression.progression02 = "4.0.0";
    progression.score = 7;
    progression.time = 1700000000001;
    const std::vector<AnalyticsEvent> batch{Design("TavoLogin", 41), progression};
    const auto response = Post(Platform::Json::ToJson(batch));
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.Text(), "true");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"design TavoLogin 41.0  -1 1700000000000",
                                                "progression Complete 0.0 4.0.0 7 1700000000001"}));
}

TEST_F(AnalyticsApiTest, WhatIsNotABatchWithinTheLimitsIsRefusedWhole) {
    const std::vector<AnalyticsEvent> tooMany(AnalyticsApi::kMaxBatch + 1, Design("Modo:Ranqueado", 1));
    AnalyticsEvent unknown = Design("x", 1);
    unknown.kind = "other";
    const std::string cases[] = {
        "not json",
        R"({"kind":"design"})",
        Platform::Json::ToJson(tooMany),
        Platform::Json::ToJson(std::vector<AnalyticsEvent>{Design("ok", 1), unknown}),
        Platform::Json::ToJson(std::vector<AnalyticsEvent>{Design(std::string(AnalyticsApi::kMaxTextBytes + 1, 'a'), 1)}),
    };
    for (const std::string& body : cases) {
        const auto response = Post(body);
        EXPECT_EQ(response.status, 400) << body.substr(0, 80);
    }
    EXPECT_TRUE(Rows().empty());
}

} // namespace
} // namespace Tavo::Ludara::Server
