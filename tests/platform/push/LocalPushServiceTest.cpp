#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/push/LocalPushService.h"
#include "platform/push/LogLines.h"

namespace {

using Platform::LocalPushService;
using Platform::PushActionKind;
using Platform::PushDisplayKind;
using Platform::PushLogLevel;
using Platform::PushOpenedResult;
using Call = LocalPushService::Call;

PushOpenedResult Notification(std::string title) {
    PushOpenedResult result;
    result.notification.payload.title = std::move(title);
    return result;
}

class LocalPushServiceTest : public testing::Test {
protected:
    // Registers the way a client does, with a handler that keeps the titles it receives.
    void Register(PushLogLevel level = PushLogLevel::Off) {
        service.SetLogLevels(level, PushLogLevel::Off);
        service.BeginInit("0f8fad5b-d9cb-469f-a165-70867728950e");
        service.SetNotificationOpenedHandler([this](const PushOpenedResult& result) {
            received.push_back(result.notification.payload.title);
        });
        service.EndInit();
    }

    PushTest::LogLines log;
    LocalPushService service;
    std::vector<std::string> received;
};

TEST_F(LocalPushServiceTest, KeepsTheRegistrationAsCalled) {
    EXPECT_FALSE(service.registered());
    service.SetLogLevels(PushLogLevel::Warning, PushLogLevel::Fatal);
    service.BeginInit("0f8fad5b-d9cb-469f-a165-70867728950e");
    service.SetNotificationOpenedHandler([](const PushOpenedResult&) {});
    EXPECT_FALSE(service.registered()) << "registration takes effect at EndInit";
    service.EndInit();
    service.SetForegroundDisplay(PushDisplayKind::InAppAlert);

    EXPECT_EQ(service.calls(), (std::vector<Call>{Call::SetLogLevels, Call::BeginInit, Call::SetNotificationOpenedHandler,
                                                  Call::EndInit, Call::SetForegroundDisplay}));
    EXPECT_TRUE(service.registered());
    EXPECT_EQ(service.appId(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(service.logLevel(), PushLogLevel::Warning);
    EXPECT_EQ(service.visualLogLevel(), PushLogLevel::Fatal);
    EXPECT_EQ(service.foregroundDisplay(), PushDisplayKind::InAppAlert);
}

TEST_F(LocalPushServiceTest, EndingWithoutBeginningRegistersNothing) {
    service.SetLogLevels(PushLogLevel::Error, PushLogLevel::Off);
    service.EndInit();
    EXPECT_FALSE(service.registered());
    EXPECT_EQ(log.Containing("ended without being begun").size(), 1u);
}

TEST_F(LocalPushServiceTest, OpenedNotificationReachesTheHandlerWhole) {
    PushOpenedResult seen;
    service.BeginInit("0f8fad5b-d9cb-469f-a165-70867728950e");
    service.SetNotificationOpenedHandler([&seen](const PushOpenedResult& result) { seen = result; });
    service.EndInit();

    PushOpenedResult opened;
    opened.action = {"reply", PushActionKind::ButtonPressed};
    opened.notification.inForeground = true;
    opened.notification.shown = false;
    opened.notification.silent = true;
    opened.notification.androidNotificationId = 77;
    opened.notification.displayKind = PushDisplayKind::InAppAlert;
    opened.notification.payload = {"Título", "Corpo", "http://127.0.0.1:8080/novidades", {{"torneio", "3"}},
                                   {{"reply", "RESPONDER", "icon_reply"}}};
    service.Open(opened);

    EXPECT_EQ(seen.action.id, "reply");
    EXPECT_EQ(seen.action.kind, PushActionKind::ButtonPressed);
    EXPECT_TRUE(seen.notification.inForeground);
    EXPECT_FALSE(seen.notification.shown);
    EXPECT_TRUE(seen.notification.silent);
    EXPECT_EQ(seen.notification.androidNotificationId, 77);
    EXPECT_EQ(seen.notification.displayKind, PushDisplayKind::InAppAlert);
    EXPECT_EQ(seen.notification.payload.title, "Título");
    EXPECT_EQ(seen.notification.payload.body, "Corpo");
    EXPECT_EQ(seen.notification.payload.launchUrl, "http://127.0.0.1:8080/novidades");
    EXPECT_EQ(seen.notification.payload.additionalData.at("torneio"), "3");
    ASSERT_EQ(seen.notification.payload.actionButtons.size(), 1u);
    EXPECT_EQ(seen.notification.payload.actionButtons[0].text, "RESPONDER");
}

// The tap that launched the application arrives before the client registered.
TEST_F(LocalPushServiceTest, NotificationsOpenedBeforeRegistrationArriveAtEndInitInOrder) {
    service.Open(Notification("primeira"));
    service.Open(Notification("segunda"));
    Register();
    EXPECT_EQ(received, (std::vector<std::string>{"primeira", "segunda"}));

    service.Open(Notification("terceira"));
    EXPECT_EQ(received, (std::vector<std::string>{"primeira", "segunda", "terceira"}));
}

TEST_F(LocalPushServiceTest, NotificationWithNoHandlerIsDropped) {
    service.SetLogLevels(PushLogLevel::Warning, PushLogLevel::Off);
    service.BeginInit("0f8fad5b-d9cb-469f-a165-70867728950e");
    service.EndInit();
    service.Open(Notification("ninguém"));
    EXPECT_EQ(log.Containing("no handler registered").size(), 1u);

    // A handler registered later sees only what is opened from then on.
    service.SetNotificationOpenedHandler([this](const PushOpenedResult& result) {
        received.push_back(result.notification.payload.title);
    });
    service.Open(Notification("alguém"));
    EXPECT_EQ(received, (std::vector<std::string>{"alguém"}));
}

// The service's own lines pass only at or above the log level the client set.
TEST_F(LocalPushServiceTest, OwnLinesFollowTheLogLevel) {
    struct Case {
        PushLogLevel level;
        bool registrationLine;
        bool droppedLine;
    };
    for (const Case& c : {Case{PushLogLevel::Off, false, false}, Case{PushLogLevel::Error, false, false},
                          Case{PushLogLevel::Warning, false, true}, Case{PushLogLevel::Info, true, true},
                          Case{PushLogLevel::Verbose, true, true}}) {
        LocalPushService fresh;
        log.Clear();
        fresh.SetLogLevels(c.level, PushLogLevel::Off);
        fresh.BeginInit("0f8fad5b-d9cb-469f-a165-70867728950e");
        fresh.EndInit();
        fresh.Open(Notification("x"));
        const auto registration = log.Containing("registered locally");
        EXPECT_EQ(registration.size(), c.registrationLine ? 1u : 0u) << static_cast<int>(c.level);
        if (!registration.empty()) {
            EXPECT_EQ(registration[0].text, "[LocalPushService] no push service is reachable here; application "
                                            "0f8fad5b-d9cb-469f-a165-70867728950e registered locally");
        }
        EXPECT_EQ(log.Containing("no handler registered").size(), c.droppedLine ? 1u : 0u) << static_cast<int>(c.level);
    }
}

TEST(PushServiceTest, ProcessServiceIsLocalUntilOneIsInstalled) {
    Platform::PushService::Install(nullptr);
    const std::shared_ptr<Platform::PushService> first = Platform::PushService::Current();
    EXPECT_NE(std::dynamic_pointer_cast<LocalPushService>(first), nullptr);
    EXPECT_EQ(Platform::PushService::Current(), first) << "one service for the process";

    const auto installed = std::make_shared<LocalPushService>();
    Platform::PushService::Install(installed);
    EXPECT_EQ(Platform::PushService::Current(), installed);

    Platform::PushService::Install(nullptr);
    const std::shared_ptr<Platform::PushService> replaced = Platform::PushService::Current();
    EXPECT_NE(replaced, installed);
    EXPECT_NE(std::dynamic_pointer_cast<LocalPushService>(replaced), nullptr);
}

} // namespace
