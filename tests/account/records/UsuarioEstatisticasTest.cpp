#include <gtest/gtest.h>

#include "account/records/UsuarioEstatisticas.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

using Tipo = UsuarioEstatisticas::EnTipoEstatisticaItem;

TEST(EstatisticaItem, BuiltFromItsDataThenItsOwnMembersReadOver) {
    struct Case {
        const char* item;
        Tipo tipo;
        const char* titulo;
        const char* valor;
    };
    const Case cases[] = {
        {R"({"data":{"id_estatistica":2,"tx_titulo":"Partidas","nu_valor":41}})", Tipo::NumeroDePartidas, "", "41"},
        {R"({"data":{"id_estatistica":7,"nu_valor":null},"Titulo":"Vitórias"})", Tipo::TotalVitorias, "Vitórias", "0"},
        {R"({"data":{"id_estatistica":7},"Valor":"12 min"})", Tipo::TotalVitorias, "", "12 min"},
        {R"({"data":{"id_estatistica":7,"nu_valor":-3},"Tipo":1})", Tipo::TempoDeJogo, "", "-3"},
        {R"({"Titulo":"Sem dados"})", Tipo{0}, "Sem dados", "0"},
        {R"({"data":null,"Valor":"5"})", Tipo{0}, "", "5"},
    };
    for (const Case& c : cases) {
        const std::string answer = std::string(R"({"TempoJogo":90,"Itens":[)") + c.item + "]}";
        const auto stats = Platform::Json::FromJson<UsuarioEstatisticas>(answer);
        ASSERT_TRUE(stats.Ok()) << c.item << ": " << stats.Error();
        ASSERT_EQ(stats->Itens.size(), 1u) << c.item;
        const auto& item = stats->Itens.front();
        EXPECT_EQ(item.Tipo, c.tipo) << c.item;
        EXPECT_EQ(item.Titulo, c.titulo) << c.item;
        EXPECT_EQ(item.Valor, c.valor) << c.item;
    }
}

TEST(EstatisticaItem, DataOfTheWrongShapeIsAnError) {
    const auto stats = Platform::Json::FromJson<UsuarioEstatisticas>(R"({"Itens":[{"data":{"nu_valor":"sete"}}]})");
    ASSERT_FALSE(stats.Ok());
    EXPECT_NE(stats.Error().find("Itens[0].data.nu_valor"), std::string::npos) << stats.Error();
}

} // namespace
} // namespace Tavo::Ludara
