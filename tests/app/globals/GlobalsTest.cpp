#include "app/globals/Globals.h"

#include <gtest/gtest.h>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

using Platform::Json::Decimal;

Usuario::UsuarioTavoLogin Login(std::string_view json) {
    auto read = Platform::Json::FromJson<Usuario::UsuarioTavoLogin>(json);
    EXPECT_TRUE(read.Ok()) << read.Error();
    return read.Ok() ? std::move(read).Value() : Usuario::UsuarioTavoLogin{};
}

class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { Globals::RestoreInitialState(); }
    void TearDown() override { Globals::RestoreInitialState(); }
};

constexpr const char* kFullLogin = R"({
    "Sucesso": true,
    "Jogador": {"Token": "tok-1", "Bonus": true, "NuBonusDiario": 4},
    "Novidade": {"Titulo": "NOVIDADE"},
    "Config": {"NuBonus1": 1, "NuBonus2": 2.5, "NuBonus3": 3, "NuBonus4": 4, "NuBonus5": 10.25,
               "valorJogoRapido": 2, "limiteMoedas": 30, "avatarURL": "http://pics.test/", "gameIconsURL": "http://icons.test/",
               "ListaAvatar": [{"IdAvatar": 1, "TxAvatar": "facebook"}, {"IdAvatar": 7, "TxAvatar": "Photo07.jpg"}],
               "Niveis": [{"IdNivel": 1, "NuXP": 0}, {"IdNivel": 2, "NuXP": 100}],
               "Patentes": [{"Id": 1, "Label": "Recruta"}]},
    "UserData": {"Id": 11, "IdRavaVizar": 22, "Apelido": "ana", "IdAvatar": 7, "Avatar": "Photo07.jpg",
                 "IdPatente": 3, "Pontos": 42.5, "Nivel": {"IdNivel": 1, "label": "Novato"},
                 "Extrato": {"NuSaldoMoeda": 12.50}},
    "Torneio": {"IdTorneio": 5, "Fase": 1}
})";

TEST_F(GlobalsTest, FullLoginFillsPlayerAndGameFields) {
    int coinEvents = 0;
    Globals::onCoinsUpdate.Subscribe([&] { ++coinEvents; });
    Globals::SetConfigData(Login(kFullLogin));

    EXPECT_EQ(Globals::playerToken, "tok-1");
    EXPECT_TRUE(Globals::gameDailyBonus);
    EXPECT_EQ(Globals::gameDailyBonusDays, 4);
    ASSERT_TRUE(Globals::gameNews);
    EXPECT_EQ(Globals::gameNews->Titulo, "NOVIDADE");
    EXPECT_EQ(Globals::playerId, 11);
    EXPECT_EQ(Globals::playerIdRavaVizar, 22);
    EXPECT_EQ(Globals::playerNickname, "ana");
    EXPECT_EQ(Globals::playerAvatarId, 7);
    EXPECT_EQ(Globals::playerAvatarUrl, "Photo07.jpg");
    EXPECT_EQ(Globals::playerLevel.label, "Novato");
    EXPECT_EQ(Globals::playerPatent, 3);
    EXPECT_FLOAT_EQ(Globals::playerPoints, 42.5f);
    EXPECT_EQ(Globals::playerCoins().ToString(), "12.50");
    EXPECT_EQ(coinEvents, 1);

    const std::vector<std::string> energies = {"1", "2.5", "3", "4", "10.25"};
    ASSERT_EQ(Globals::gameDailyBonusEnergies.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Globals::gameDailyBonusEnergies[i].ToString(), energies[i]);
    EXPECT_EQ(Globals::gameMaxCoins, 30);
    EXPECT_EQ(Globals::gameQuickplayCost, 2);
    EXPECT_EQ(Globals::gameAvatarURL, "http://pics.test/");
    EXPECT_EQ(Globals::gameIconsURL, "http://icons.test/");
    ASSERT_EQ(Globals::gameAvatars.size(), 2u);
    EXPECT_EQ(Globals::gameAvatars[0].TxAvatar, "facebook");
    EXPECT_EQ(Globals::gameAvatars[1].IdAvatar, 7);
    EXPECT_EQ(Globals::gameAvatars[1].TxAvatar, "http://pics.test/Photo07.jpg");
    ASSERT_EQ(Globals::gameLevels.size(), 2u);
    ASSERT_EQ(Globals::gamePatentLabels.size(), 1u);
    EXPECT_EQ(Globals::gamePatentLabels[0].Label, "Recruta");
    ASSERT_TRUE(Globals::gameTournament);
    EXPECT_EQ(Globals::gameTournament->IdTorneio, 5);
}

TEST_F(GlobalsTest, SecondLoginWithoutOptionalPartsKeepsWhatTheFirstSet) {
    Globals::SetConfigData(Login(kFullLogin));
    Globals::SetConfigData(Login(R"({"Jogador": {"Token": "tok-2", "Bonus": false, "NuBonusDiario": 9}})"));

    EXPECT_EQ(Globals::playerToken, "tok-2");
    EXPECT_TRUE(Globals::gameDailyBonus) << "a login without a bonus leaves the flag as it was";
    EXPECT_EQ(Globals::gameDailyBonusDays, 4);
    EXPECT_FALSE(Globals::gameNews) << "the news item is replaced also when absent";
    EXPECT_EQ(Globals::playerId, 11) << "no UserData: player fields stay";
    EXPECT_EQ(Globals::gameQuickplayCost, 2);
    EXPECT_EQ(Globals::gameMaxCoins, 30);
    EXPECT_EQ(Globals::gameAvatars.size(), 2u);
    EXPECT_EQ(Globals::gameAvatarURL, "http://pics.test/");
    ASSERT_TRUE(Globals::gameTournament);
    EXPECT_EQ(Globals::gameTournament->IdTorneio, 5);
}

TEST_F(GlobalsTest, ConfigStepsApplyOnlyUnderTheirConditions) {
    struct Case {
        const char* config;
        int cost;
        const char* avatarBase;
        const char* firstAvatar;
        const char* secondAvatar;
        std::size_t levels;
    };
    // Before each case: cost 2, base "http://pics.test/", two levels.
    const Case cases[] = {
        {R"({"valorJogoRapido": -1})", 2, "http://pics.test/", "facebook", "http://pics.test/Photo07.jpg", 2},
        {R"({"valorJogoRapido": 0})", 0, "http://pics.test/", "facebook", "http://pics.test/Photo07.jpg", 2},
        {R"({"avatarURL": "", "ListaAvatar": [{"IdAvatar": 1, "TxAvatar": "fb"}, {"IdAvatar": 3, "TxAvatar": "a.png"}]})", 0,
         "http://pics.test/", "fb", "http://pics.test/a.png", 2},
        {R"({"avatarURL": "http://new.test/", "ListaAvatar": [{"IdAvatar": 1, "TxAvatar": "fb"}, {"IdAvatar": 3, "TxAvatar": "a.png"}]})",
         0, "http://new.test/", "fb", "http://new.test/a.png", 2},
        {R"({"Niveis": []})", 0, "http://pics.test/", "facebook", "http://pics.test/Photo07.jpg", 0},
    };
    for (const Case& c : cases) {
        Globals::RestoreInitialState();
        Globals::SetConfigData(Login(kFullLogin));
        Globals::SetConfigData(Login(std::string(R"({"Config": )") + c.config + "}"));
        EXPECT_EQ(Globals::gameQuickplayCost, c.cost) << c.config;
        EXPECT_EQ(Globals::gameAvatarURL, c.avatarBase) << c.config;
        ASSERT_EQ(Globals::gameAvatars.size(), 2u) << c.config;
        EXPECT_EQ(Globals::gameAvatars[1].TxAvatar, c.secondAvatar) << c.config;
        EXPECT_EQ(Globals::gameAvatars[0].TxAvatar, c.firstAvatar) << c.config;
        EXPECT_EQ(Globals::gameLevels.size(), c.levels) << c.config;
    }
}

TEST_F(GlobalsTest, ClanOfTheLoginIsPlacedByItsStatus) {
    struct Case {
        int status;
        bool pendent;
        std::int64_t clanId;
    };
    const Case cases[] = {{1, true, -1}, {4, true, -1}, {2, false, 77}, {3, false, -1}, {0, false, -1}};
    for (const Case& c : cases) {
        Globals::RestoreInitialState();
        Globals::SetConfigData(Login(R"({"UserData": {"Cla": {"Id": 77, "Nome": "Lobos", "Tag": "LB", "IdEscudo": 5,
                                        "MembersAmount": 12, "IdStatus": )" + std::to_string(c.status) + "}}}"));
        EXPECT_EQ(Globals::playerClanPendent.has_value(), c.pendent) << c.status;
        EXPECT_EQ(Globals::playerClan.Id, c.clanId) << c.status;
        if (c.status == 2) {
            EXPECT_EQ(Globals::playerClan.Nome, "Lobos");
            EXPECT_EQ(Globals::playerClan.Tag, "LB");
            EXPECT_EQ(Globals::playerClan.IdEscudo, 5);
            EXPECT_EQ(Globals::playerClan.MembersAmount, 12);
        }
    }
}

TEST_F(GlobalsTest, EveryAssignmentOfTheBalanceRaisesTheEvent) {
    std::vector<std::string> seen;
    Globals::onCoinsUpdate.Subscribe([&] { seen.push_back(Globals::playerCoins().ToString()); });
    Globals::SetPlayerCoins(*Decimal::Parse("5.5"));
    Globals::SetPlayerCoins(*Decimal::Parse("5.5"));
    Globals::SetPlayerCoins(Globals::playerCoins() - Decimal(2));
    EXPECT_EQ(seen, (std::vector<std::string>{"5.5", "5.5", "3.5"}));
}

TEST_F(GlobalsTest, NextLevelPercentageAlongTheLevelTable) {
    Globals::gameLevels = {{1, 50, "a"}, {2, 100, "b"}, {3, 300, "c"}};
    struct Case {
        float points;
        float expected;
    };
    const Case cases[] = {{0, 0}, {25, 0.5f}, {50, 0}, {75, 0.5f}, {100, 0}, {200, 0.5f}, {299, 0.995f}, {300, 1}, {5000, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Globals::GetNextLevelPercentage(c.points), c.expected) << c.points;
    Globals::gameLevels.clear();
    EXPECT_FLOAT_EQ(Globals::GetNextLevelPercentage(10), 0);
}

TEST_F(GlobalsTest, LogoutForgetsThePlayerButKeepsTheGameConfiguration) {
    Globals::SetConfigData(Login(kFullLogin));
    Globals::playerTokenFacebook = "fb-token";
    Globals::playerClan = Cla{9, "Lobos", "LB", 1, 3, 100};
    Globals::playerClanModerator = true;
    int coinEvents = 0;
    int pictureEvents = 0;
    Globals::onCoinsUpdate.Subscribe([&] { ++coinEvents; });
    Globals::onPlayerAvatarUpdate.Subscribe([&](const PlayerPicture& picture) {
        ++pictureEvents;
        EXPECT_EQ(picture, nullptr);
    });

    Globals::ResetPlayerAtLogout();

    EXPECT_EQ(Globals::playerId, 0);
    EXPECT_EQ(Globals::playerIdRavaVizar, 0);
    EXPECT_EQ(Globals::playerNickname, "");
    EXPECT_EQ(Globals::playerAvatarId, 0);
    EXPECT_EQ(Globals::playerAvatarUrl, "");
    EXPECT_EQ(Globals::playerLevel.label, "");
    EXPECT_EQ(Globals::playerCoins(), Decimal(0));
    EXPECT_FLOAT_EQ(Globals::playerPoints, 0);
    EXPECT_EQ(Globals::playerToken, "");
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(pictureEvents, 1);
    EXPECT_EQ(Globals::playerClan.Id, -1);
    EXPECT_FALSE(Globals::playerClanModerator);
    EXPECT_EQ(Globals::playerPatent, 3);
    EXPECT_EQ(Globals::playerTokenFacebook, "fb-token");
    EXPECT_EQ(Globals::gameQuickplayCost, 2);
    EXPECT_TRUE(Globals::gameTournament);
}

TEST_F(GlobalsTest, BuildPlatformIsAndroid) { EXPECT_EQ(static_cast<int>(Globals::GetBuildPlatform()), 3); }

} // namespace
} // namespace Tavo::Ludara
