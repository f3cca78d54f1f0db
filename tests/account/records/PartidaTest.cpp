#include <gtest/gtest.h>

#include "account/records/Partida.h"
#include "account/records/PictureHosts.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

PictureHosts TestSettings() {
    PictureHosts settings;
    settings.avatarStorageUrl = "http://store.test:9000/avatar/";
    settings.partnerImageHost = "http://partner.test/";
    settings.facebookGraphHost = "https://graph.test";
    return settings;
}

TEST(PartidaJogador, AvatarAddressFollowsTheAvatarKind) {
    struct Case {
        int idAvatar;
        const char* avatar;
        const char* sFacebook;
        const char* expected;
    };
    const Case cases[] = {
        {2, "alien.png", "", "http://partner.test/avatars/default/alienigena_big.png"},
        {2, "http://x.test/me.png", "", "http://x.test/me.png"},
        {1, "https://pics.test/p.jpg", "123", "https://pics.test/p.jpg"},
        {1, "foto", "", "http://store.test:9000/avatar/Photo00.jpg"},
        {1, "foto", "10155", "https://graph.test/10155/picture?width=128&height=128"},
        {5, "http://x.test/me.png", "", "http://store.test:9000/avatar/Photo00.jpg"},
        {0, "", "", "http://store.test:9000/avatar/Photo00.jpg"},
        {99, "Photo07.jpg", "", "http://store.test:9000/avatar/Photo00.jpg"},
        {150, "custom.png", "", "http://store.test:9000/avatar/custom.png"},
        {100, "http://store.test:9000/avatar/u1.png", "", "http://store.test:9000/avatar/u1.png"},
        {150, "http://other.test/u1.png", "", "http://store.test:9000/avatar/http://other.test/u1.png"},
    };
    const PictureHosts settings = TestSettings();
    for (const Case& c : cases) {
        EXPECT_EQ(Partida::Jogador::AvatarAddress(c.idAvatar, c.avatar, c.sFacebook, settings), c.expected)
            << c.idAvatar << " " << c.avatar;
    }
}

class PartidaReading : public ::testing::Test {
protected:
    void SetUp() override { PictureHosts::SetCurrent(TestSettings()); }
    void TearDown() override { PictureHosts::SetCurrent(PictureHosts{}); }
};

TEST_F(PartidaReading, ParticipantsAreBuiltFromTheirAvatarMembersAndTheRestIsReadAfter) {
    const auto history = Platform::Json::FromJson<std::vector<Partida>>(R"([{
        "IdJogo": 9000000001, "IdRoom": "R_sala", "Vencedor": true, "Data": "2024-06-01T20:00:00",
        "Jogadores": [
            {"idAvatar": 1, "avatar": "", "sFacebook": "777", "Id": 3, "IdTavo": 30, "Apelido": "ana", "Cor": 2,
             "hasAbandoned": true},
            {"IdAvatar": 150, "Avatar": "me.png", "Avatar2": "x", "Posicao": 2}
        ]}])");
    ASSERT_TRUE(history.Ok()) << history.Error();
    ASSERT_EQ(history->size(), 1u);
    const Partida& partida = history->front();
    EXPECT_EQ(partida.IdJogo, 9000000001);
    ASSERT_EQ(partida.Jogadores.size(), 2u);
    EXPECT_EQ(partida.Jogadores[0].IdAvatar, 1);
    EXPECT_EQ(partida.Jogadores[0].Avatar, "https://graph.test/777/picture?width=128&height=128");
    EXPECT_EQ(partida.Jogadores[0].IdTavo, 30);
    EXPECT_EQ(partida.Jogadores[0].Cor, 2);
    EXPECT_TRUE(partida.Jogadores[0].hasAbandoned);
    EXPECT_EQ(partida.Jogadores[1].Avatar, "http://store.test:9000/avatar/me.png");
    EXPECT_EQ(partida.Jogadores[1].Posicao, 2);
}

TEST_F(PartidaReading, WrittenParticipantKeepsItsDerivedAddress) {
    Partida::Jogador jogador(5, "ignored.png", "");
    jogador.Apelido = "rui";
    EXPECT_EQ(Platform::Json::ToJson(jogador),
              R"({"IdAvatar":5,"Avatar":"http://store.test:9000/avatar/Photo00.jpg","Id":0,"IdTavo":0,"Apelido":"rui",)"
              R"("Vencedor":false,"Posicao":0,"Cor":0,"hasAbandoned":false,"hasEliminated":false,"hasDeservedPoints":false})");
}

} // namespace
} // namespace Tavo::Ludara
