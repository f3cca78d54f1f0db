#include "social/records/Ranking.h"

#include <gtest/gtest.h>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

TEST(Ranking, RequestWritesItsFourMembers) {
    Ranking::RankingNovo request;
    request.IdUsuario = 5;
    EXPECT_EQ(Platform::Json::ToJson(request), R"({"IdUsuario":5,"Quantidade":0,"Pagina":0,"Versao":null})");
    request.Versao = "4.0.0";
    EXPECT_EQ(Platform::Json::ToJson(request), R"({"IdUsuario":5,"Quantidade":0,"Pagina":0,"Versao":"4.0.0"})");
}

TEST(Ranking, WeeklyAnswerKeepsOrderAndLargePositions) {
    const auto answer = Platform::Json::FromJson<Ranking::RankingSemanal>(R"({
        "ListaRanking":[{"IdUsuario":1,"Posicao":1,"Apelido":"ana","Ratio":0.75,"Pontos":300,"IdPatente":4},
                        {"IdUsuario":2,"Posicao":3000000000,"Apelido":"bia"}],
        "Tipo":2,"TempoFim":86400})");
    ASSERT_TRUE(answer.Ok()) << answer.Error();
    ASSERT_EQ(answer->ListaRanking.size(), 2u);
    EXPECT_EQ(answer->ListaRanking[0].Apelido, "ana");
    EXPECT_EQ(answer->ListaRanking[0].Ratio.ToString(), "0.75");
    EXPECT_EQ(answer->ListaRanking[1].Posicao, 3000000000);
    EXPECT_EQ(answer->Tipo, Ranking::EnTipoRanking::SEMANAL);
    EXPECT_TRUE(answer->ListaVencedores.empty());
}

} // namespace
} // namespace Tavo::Ludara
