#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/push/OneSignalManager.h"
#include "platform/push/LocalPushService.h"
#include "platform/push/LogLines.h"

namespace {

using Kelto::OneSignalManager;
using Platform::LocalPushService;
using Platform::PushActionKind;
using Platform::PushDisplayKind;
using Platform::PushLogLevel;
using Platform::PushOpenedResult;
using Call = LocalPushService::Call;

constexpr const char* kAppId = "5b0c1a8e-2f6d-4c3b-9e7a-1d2f3a4b5c6d";

// Each test starts in a process that has not registered yet, with a service of its own.
class OneSignalManagerTest : public testing::Test {
protected:
    OneSignalManagerTest() {
        OneSignalManager::Initialized = false;
        Platform::PushService::Install(service);
    }
    ~OneSignalManagerTest() override {
        Platform::PushService::Install(nullptr);
        OneSignalManager::Initialized = false;
    }

    std::shared_ptr<LocalPushService> service = std::make_shared<LocalPushService>();
    PushTest::LogLines log;
};

TEST_F(OneSignalManagerTest, OnlyTheFirstInitRegisters) {
    OneSignalManager::Init(kAppId, PushLogLevel::Off);
    // The mode-choice scene shown again, even with other arguments.
    OneSignalManager::Init("ffffffff-ffff-ffff-ffff-ffffffffffff", PushLogLevel::Verbose);

    EXPECT_TRUE(OneSignalManager::Initialized);
    EXPECT_EQ(service->calls(), (std::vector<Call>{Call::SetLogLevels, Call::BeginInit, Call::SetNotificationOpenedHandler,
                                                   Call::EndInit, Call::SetForegroundDisplay}));
    EXPECT_TRUE(service->registered());
    EXPECT_EQ(service->appId(), kAppId);
    EXPECT_EQ(service->logLevel(), PushLogLevel::Off);
    EXPECT_EQ(service->visualLogLevel(), PushLogLevel::Off);
    EXPECT_EQ(service->foregroundDisplay(), PushDisplayKind::SystemNotification);
}

TEST_F(OneSignalManagerTest, PassesTheLogLevelToBothOfTheServiceLevels) {
    OneSignalManager::Init(kAppId, PushLogLevel::Warning);
    EXPECT_EQ(service->logLevel(), PushLogLevel::Warning);
    EXPECT_EQ(service->visualLogLevel(), PushLogLevel::Warning);
}

TEST_F(OneSignalManagerTest, OpenedNotificationIsDumpedToTheLog) {
    struct Case {
        const char* name;
        PushOpenedResult opened;
        std::vector<std::string> dump;
    };
    PushOpenedResult button;
    button.action = {"aceitar", PushActionKind::ButtonPressed};
    button.notification.inForeground = true;
    button.notification.shown = true;
    button.notification.silent = false;
    button.notification.androidNotificationId = 4021;
    button.notification.displayKind = PushDisplayKind::InAppAlert;
    button.notification.payload.title = "DESAFIO";
    button.notification.payload.body = "ana te desafiou para uma partida";
    button.notification.payload.launchUrl = "http://127.0.0.1:8080/";
    button.notification.payload.actionButtons = {{"aceitar", "ACEITAR", ""}};

    PushOpenedResult quiet;
    quiet.notification.inForeground = false;
    quiet.notification.shown = false;
    quiet.notification.silent = true;
    quiet.notification.androidNotificationId = -3;
    quiet.notification.displayKind = PushDisplayKind::Silent;

    const std::vector<Case> cases = {
        {"button pressed in the foreground", button,
         {"[OneSignalManager.Init] START - result dump...", "actionId=aceitar", "actionKind=ButtonPressed",
          "androidNotificationId=4021", "displayKind=InAppAlert", "inForeground=true", "title=DESAFIO",
          "body=ana te desafiou para uma partida", "shown=true", "silent=false", "[OneSignalManager.Init] END"}},
        {"silent one opened from the background", quiet,
         {"[OneSignalManager.Init] START - result dump...", "actionId=", "actionKind=Opened",
          "androidNotificationId=-3", "displayKind=Silent", "inForeground=false", "title=", "body=", "shown=false",
          "silent=true", "[OneSignalManager.Init] END"}},
    };

    OneSignalManager::Init(kAppId, PushLogLevel::Off);
    for (const Case& c : cases) {
        log.Clear();
        service->Open(c.opened);
        EXPECT_EQ(log.Texts(), c.dump) << c.name;
    }
}

// The app id is a build setting; a wrong one must not reach the service nor stop the client.
TEST_F(OneSignalManagerTest, MalformedAppIdIsLoggedAndNothingRegisters) {
    for (const char* bad : {"", "5b0c1a8e-2f6d-4c3b-9e7a-1d2f3a4b5c6", "5b0c1a8e-2f6d-4c3b-9e7a-1d2f3a4b5c6d0",
                            "5b0c1a8e02f6d04c3b09e7a01d2f3a4b5c6d", "5b0c1a8-e2f6d-4c3b-9e7a-1d2f3a4b5c6d",
                            "5b0c1a8e-2f6d-4c3b-9e7a-1d2f3a4b5c6g", "{5b0c1a8e-2f6d-4c3b-9e7a-1d2f3a4b5c}",
                            " 5b0c1a8e-2f6d-4c3b-9e7a-1d2f3a4b5c6"}) {
        log.Clear();
        OneSignalManager::Init(bad, PushLogLevel::Off);
        const auto errors = log.Containing("[OneSignalManager.Init] the push application id \"" + std::string(bad) + "\"");
        ASSERT_EQ(errors.size(), 1u) << '"' << bad << '"';
        EXPECT_EQ(errors[0].level, Platform::LogLevel::Error);
        EXPECT_FALSE(OneSignalManager::Initialized) << bad;
        EXPECT_TRUE(service->calls().empty()) << bad;
    }

    // Upper-case digits are the same UUID.
    OneSignalManager::Init("5B0C1A8E-2F6D-4C3B-9E7A-1D2F3A4B5C6D", PushLogLevel::Off);
    EXPECT_TRUE(OneSignalManager::Initialized);
    EXPECT_TRUE(service->registered());
}

} // namespace
