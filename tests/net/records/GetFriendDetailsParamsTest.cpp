#include "net/records/GetFriendDetailsParams.h"

#include <gtest/gtest.h>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

TEST(GetFriendDetailsParams, BodyHasTheSingleMemberId) {
    EXPECT_EQ(Platform::Json::ToJson(GetFriendDetailsParams{}), R"({"id":0})");
    EXPECT_EQ(Platform::Json::ToJson(GetFriendDetailsParams{123456}), R"({"id":123456})");
    const auto read = Platform::Json::FromJson<GetFriendDetailsParams>(R"({"ID":77})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read->id, 77);
}

} // namespace
} // namespace Tavo::Ludara
