#include <gtest/gtest.h>

#include "platform/json/JsonMapping.h"
#include "social/records/ClaMemberApprovalRequest.h"
#include "social/records/ClaMemberRequest.h"
#include "social/records/ClanRequest.h"
#include "social/records/ClanResponse.h"

namespace Tavo::Ludara {
namespace {

using Platform::Json::FromJson;
using Platform::Json::ToJson;

TEST(ClanRecords, RequestBodiesWriteUnsetMembersWithDefaults) {
    ClanRequest leave;
    leave.IdClan = 6000000000;
    leave.IdMember = 4;
    EXPECT_EQ(ToJson(leave), R"({"IdClan":6000000000,"IdModerator":0,"IdMember":4,"IsModerator":false,"IdEscudo":0,"Nickname":null})");
    EXPECT_EQ(ToJson(ClaMemberApprovalRequest{9, 3, true}), R"({"Id":9,"IdParticipante":3,"IsApproved":true})");
    EXPECT_EQ(ToJson(ClaMemberRequest{12}), R"({"Id":12})");
    Cla created;
    created.Nome = "Lobos";
    created.Tag = "LB";
    created.IdEscudo = 29;
    EXPECT_EQ(ToJson(created), R"({"Id":0,"Nome":"Lobos","Tag":"LB","IdEscudo":29,"MembersAmount":0,"Pontos":0})");
}

TEST(ClanRecords, BareBodiesAreTheValueItself) {
    EXPECT_EQ(ToJson(std::int64_t{-1}), "-1");
    EXPECT_EQ(ToJson(std::int64_t{9007199254740993}), "9007199254740993");
    EXPECT_EQ(ToJson(std::string(R"(Clã "Ação")")), R"("Clã \"Ação\"")");
}

TEST(ClanRecords, ResponseWithMembersAndNullPositions) {
    const auto response = FromJson<ClanResponse>(R"({"code":0,"Members":[
        {"Pos":1,"IdUsuario":5,"IdClan":7,"isModerator":true,"Points":40},
        {"Pos":null,"IdUsuario":6,"IdStatus":4}]})");
    ASSERT_TRUE(response.Ok()) << response.Error();
    EXPECT_TRUE(response->Clans.empty());
    ASSERT_EQ(response->Members.size(), 2u);
    EXPECT_EQ(response->Members[0].Pos, 1);
    EXPECT_TRUE(response->Members[0].isModerator);
    EXPECT_FALSE(response->Members[1].Pos.has_value());
    EXPECT_EQ(response->Members[1].IdStatus, 4);
}

TEST(ClanRecords, ErrorCodeAnswerAndNoClanRecord) {
    const auto response = FromJson<ClanResponse>(R"({"Code":14,"Clans":null})");
    ASSERT_TRUE(response.Ok()) << response.Error();
    EXPECT_EQ(response->Code, 14);
    const Cla none = Cla::NoClan();
    EXPECT_EQ(none.Id, -1);
    EXPECT_EQ(none.IdEscudo, 0);
    EXPECT_EQ(none.Nome, "");
}

} // namespace
} // namespace Tavo::Ludara
