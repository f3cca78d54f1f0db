#include <gtest/gtest.h>

#include "account/records/UserDetails.h"
#include "account/records/Usuario.h"
#include "account/records/UsuarioTavoLogin.h"
#include "account/records/UsuarioToken.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

using Platform::Json::FromJson;
using Platform::Json::ToJson;

TEST(Usuario, SparseBodyWritesAllTwentyMembersInOrderWithEmptyValues) {
    Usuario usuario;
    usuario.Email = "ana@exemplo.com";
    EXPECT_EQ(ToJson(usuario),
              R"({"IdUsuario":0,"Email":"ana@exemplo.com","NomeCompleto":null,"Apelido":null,"Sexo":null,"Senha":null,)"
              R"("DataNascimento":null,"Token":null,"IdJogo":0,"IdAvatar":0,"Avatar":null,"TokenForBusiness":null,)"
              R"("TokenFB":null,"TokenCJ":null,"FBAccessToken":null,"NuBonusDiario":0,"DtBonusDiario":null,)"
              R"("plataforma":null,"versao":null,"Bonus":false})");
}

TEST(Usuario, LoginBodyWritesThePlatformAsItsNumber) {
    Usuario usuario;
    usuario.Apelido = "ana";
    usuario.Senha = "segredo";
    usuario.plataforma = Plataforma::WEB;
    usuario.versao = "4.0.0";
    const std::string json = ToJson(usuario);
    EXPECT_NE(json.find(R"("Apelido":"ana")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("plataforma":1,"versao":"4.0.0")"), std::string::npos) << json;
}

TEST(UsuarioToken, UnsetVersionAndPlatformFallBackToTheirDefaults) {
    struct Case {
        const char* version;
        Plataforma platform;
        const char* expected;
    };
    const Case cases[] = {
        {"", Plataforma::Null, R"({"AccessToken":"t","Versao":"1.2.0","Plataforma":1})"},
        {"4.0.0", Plataforma::WEB, R"({"AccessToken":"t","Versao":"4.0.0","Plataforma":1})"},
        {"4.0.0", Plataforma::Android, R"({"AccessToken":"t","Versao":"4.0.0","Plataforma":3})"},
    };
    for (const Case& c : cases) {
        Usuario::UsuarioToken token;
        token.AccessToken = "t";
        token.SetVersao(c.version);
        token.SetPlataforma(c.platform);
        EXPECT_EQ(ToJson(token), c.expected) << c.version;
    }
}

TEST(UsuarioTavoLogin, ReadsTheLoginAnswerWhateverTheCaseOfItsMembers) {
    const auto login = FromJson<Usuario::UsuarioTavoLogin>(R"({
        "sucesso": true, "MENSAGEM": "ok", "unknownMember": [1, 2],
        "jogador": {"token": "abc", "bonus": true, "nuBonusDiario": 3, "dtBonusDiario": "2024-05-01T08:30:00"},
        "config": {"nuBonus1": 1.50, "valorJogoRapido": 2, "niveis": [{"idNivel": 1, "nuXP": 0, "label": "Novato"}],
                   "patentes": [{"id": 1, "label": "Recruta"}]},
        "userData": {"id": 10, "idRavaVizar": 20, "pontos": 12.5, "nivel": {"idNivel": 2},
                     "extrato": {"nuSaldoMoeda": 99.90}, "plataforma": 3, "cla": {"id": 8000000000, "idStatus": 2}},
        "torneio": {"fase": 2, "price": null}
    })");
    ASSERT_TRUE(login.Ok()) << login.Error();
    EXPECT_TRUE(login->Sucesso);
    EXPECT_EQ(login->Mensagem, "ok");
    ASSERT_TRUE(login->Jogador);
    EXPECT_EQ(login->Jogador->Token, "abc");
    EXPECT_TRUE(login->Jogador->Bonus);
    EXPECT_EQ(login->Jogador->NuBonusDiario, 3);
    EXPECT_EQ(Platform::Json::FormatDateTime(*login->Jogador->DtBonusDiario), "2024-05-01T08:30:00Z");
    ASSERT_TRUE(login->Config);
    EXPECT_EQ(login->Config->NuBonus1.ToString(), "1.50");
    EXPECT_EQ(login->Config->valorJogoRapido, 2);
    ASSERT_TRUE(login->Config->Niveis);
    EXPECT_EQ(login->Config->Niveis->at(0).label, "Novato");
    EXPECT_FALSE(login->Config->ListaAvatar.has_value());
    ASSERT_TRUE(login->UserData);
    EXPECT_EQ(login->UserData->IdRavaVizar, 20);
    EXPECT_FLOAT_EQ(login->UserData->Pontos, 12.5f);
    EXPECT_EQ(login->UserData->Extrato->NuSaldoMoeda.ToString(), "99.90");
    EXPECT_EQ(login->UserData->Plataforma, Plataforma::Android);
    EXPECT_EQ(login->UserData->Cla->Id, 8000000000);
    ASSERT_TRUE(login->Torneio);
    EXPECT_EQ(login->Torneio->Fase, Torneio::TorneioFase::EmAndamento);
    EXPECT_FALSE(login->Torneio->Price.has_value());
    EXPECT_FALSE(login->Novidade.has_value());
}

TEST(UsuarioTavoLogin, AnswerWithoutUserDataLeavesItAbsent) {
    const auto login = FromJson<Usuario::UsuarioTavoLogin>(R"({"Sucesso":false,"Mensagem":"APELIDO JA EXISTE"})");
    ASSERT_TRUE(login.Ok()) << login.Error();
    EXPECT_FALSE(login->UserData.has_value());
    EXPECT_FALSE(login->Jogador.has_value());
    EXPECT_FALSE(login->Config.has_value());
}

TEST(UsuarioTavoLogin, WrongTypeDeepInsideIsReportedWithItsPath) {
    const auto login = FromJson<Usuario::UsuarioTavoLogin>(R"({"UserData":{"Extrato":{"NuSaldoMoeda":"dez"}}})");
    ASSERT_FALSE(login.Ok());
    EXPECT_NE(login.Error().find("UserData.Extrato.NuSaldoMoeda"), std::string::npos) << login.Error();
}

TEST(UserDetails, ReadsTheProfileWithItsPlacesAndRankingPosition) {
    const auto details = FromJson<Usuario::UserDetails>(R"({
        "User": {"Apelido": "bia"},
        "Ludara": {"EstadoCivil": 4, "Pais": {"IdPais": 1, "Nome": "Brasil"}, "DataCadastro": "2019-01-02T00:00:00"},
        "Patent": {"Id": 3, "VitoriasSobe": 10},
        "RankingPosition": 5000000000
    })");
    ASSERT_TRUE(details.Ok()) << details.Error();
    EXPECT_EQ(details->User->Apelido, "bia");
    EXPECT_EQ(details->Ludara->EstadoCivil, UsuarioTavoLudara::EnEstadoCivil::Viúvo);
    EXPECT_EQ(details->Ludara->Pais->Nome, "Brasil");
    EXPECT_FALSE(details->Ludara->Cidade.has_value());
    EXPECT_EQ(details->Patent->VitoriasSobe, 10);
    EXPECT_EQ(details->RankingPosition, 5000000000);
}

} // namespace
} // namespace Tavo::Ludara
