/*
 * Checks how VersionController loads its settings, calling DownloadConnectionStrings directly
 * instead of through a web call. Each test sets what the "version" path answers, runs Check, and
 * looks at the callback's value and at versionConfig, which the fixture resets between tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/persistence/LogCapture.h"
#include "app/records/Version.h"
#include "net/webapi/WebApiFixture.h"
#include "platform/json/JsonMapping.h"

namespace {

using Tavo::Ludara::VersionController;
using WebApiTesting::Wrapped;

class VersionCheckTest : public WebApiTesting::WebApiTest {
public:
    // The component the check is started on. It is made after the base fixture, whose MakeView it
    // needs.
    EngineTesting::Owner& host = MakeView("host").AddComponent<EngineTesting::Owner>();

    // Runs one check to its end; the value its callback got.
    std::optional<bool> Check() {
        // Empty until the callback runs, which keeps "not finished" apart from a reported false.
        std::optional<bool> result;
        VersionController::DownloadConnectionStrings(host, [&result](bool loaded) { result = loaded; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result;
    }
};

TEST_F(VersionCheckTest, AnAnswerWithoutSomeMembersLeavesThemEmpty) {
    api.Answer("version", Wrapped(R"({"webapiUrl":"http://web.example/api/","serverPort":9933})"));
    // Set before the check because the flag travels in the request, where it is read back below as
    // isDev.
    VersionController::IS_DEV(true);
    EXPECT_EQ(Check(), true);
    ASSERT_TRUE(VersionController::versionConfig);
    EXPECT_EQ(VersionController::versionConfig->webapiUrl, "http://web.example/api/");
    EXPECT_EQ(VersionController::versionConfig->serverPort, 9933);
    EXPECT_EQ(VersionController::versionConfig->zoneName, "");
    auto sent = Platform::Json::FromJson<Tavo::Ludara::Version>(api.RequestsTo("version").at(0).body);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->isDev);
}

TEST_F(VersionCheckTest, FailuresLeaveTheSettingsAbsentAndAreLogged) {
    struct Case {
        const char* what;
        std::string answer;
        int status;
    };
    // Three different stages fail: the body is HTML despite status 200, the status is an error
    // although the body would parse, and the unwrapped JSON is an array where an object is needed.
    const Case cases[] = {
        {"an HTML page", "<html><!DOCTYPE html></html>", 200},
        {"an error status", Wrapped("{}"), 503},
        {"not a record", Wrapped("[1,2]"), 200},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the expected count is one warning per failure and not a
        // running total.
        PersistenceTest::LogCapture capture;
        api.Answer("version", c.answer, c.status);
        EXPECT_EQ(Check(), false) << c.what;
        EXPECT_FALSE(VersionController::versionConfig) << c.what;
        EXPECT_EQ(capture.Count(Platform::LogLevel::Warning, "VersionController"), 1) << c.what;
    }
}

TEST_F(VersionCheckTest, AnEndpointThatNeverAnswersTimesOut) {
    // The client's limit must be the one that ends the wait, so it is kept far below the fixture's
    // 20 seconds.
    VersionController::requestTimeout = std::chrono::milliseconds(300);
    api.Hang("version");
    EXPECT_EQ(Check(), false);
}

TEST_F(VersionCheckTest, ALaterCheckTriesAgain) {
    api.VersionDown();
    EXPECT_EQ(Check(), false);
    api.Answer("version", Wrapped(R"({"webapiUrl":"http://web.example/"})"));
    EXPECT_EQ(Check(), true);
    // Two requests show that the failure was not remembered: the second check asked the server
    // again.
    EXPECT_EQ(api.RequestsTo("version").size(), 2u);
}

} // namespace
