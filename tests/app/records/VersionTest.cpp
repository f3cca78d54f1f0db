#include "app/records/Version.h"

#include <gtest/gtest.h>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

TEST(Version, RequestSendsTheWholeRecordWithEmptyValuesForWhatIsNotFilled) {
    Version request;
    request.platform = 3;
    request.versionNumber = "4.0.0";
    EXPECT_EQ(Platform::Json::ToJson(request),
              R"({"isDev":false,"platform":3,"versionNumber":"4.0.0","storeUrl":null,"isBlocked":false,)"
              R"("updateMessage":null,"webapiUrl":null,"serverIp":null,"serverPort":0,"serverPortWebGl":0,)"
              R"("zoneName":null,"zoneNameFriends":null})");
}

TEST(Version, AnswerLackingMembersLeavesThemEmpty) {
    const auto answer = Platform::Json::FromJson<Version>(
        R"({"WebApiUrl":"http://127.0.0.1:8080/api/","serverIP":"127.0.0.1","ServerPort":9933,"extra":true})");
    ASSERT_TRUE(answer.Ok()) << answer.Error();
    EXPECT_EQ(answer->webapiUrl, "http://127.0.0.1:8080/api/");
    EXPECT_EQ(answer->serverIp, "127.0.0.1");
    EXPECT_EQ(answer->serverPort, 9933);
    EXPECT_EQ(answer->zoneName, "");
    EXPECT_EQ(answer->serverPortWebGl, 0);
    EXPECT_FALSE(answer->isBlocked);
}

} // namespace
} // namespace Tavo::Ludara
