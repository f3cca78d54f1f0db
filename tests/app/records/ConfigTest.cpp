#include "app/records/Config.h"

#include <gtest/gtest.h>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

TEST(Config, ListsKeepTheDifferenceBetweenAbsentAndEmpty) {
    struct Case {
        const char* json;
        bool hasLevels;
        std::size_t levels;
    };
    const Case cases[] = {
        {R"({})", false, 0},
        {R"({"Niveis":null})", false, 0},
        {R"({"Niveis":[]})", true, 0},
        {R"({"niveis":[{"IdNivel":1,"NuXP":0,"label":"Novato"},{"IdNivel":2,"NuXP":120}]})", true, 2},
    };
    for (const Case& c : cases) {
        const auto config = Platform::Json::FromJson<Config>(c.json);
        ASSERT_TRUE(config.Ok()) << c.json << ": " << config.Error();
        EXPECT_EQ(config->Niveis.has_value(), c.hasLevels) << c.json;
        EXPECT_EQ(config->Niveis.value_or(std::vector<Nivel>{}).size(), c.levels) << c.json;
    }
}

TEST(Config, BonusTableIsExactAndPatentLabelsAreRead) {
    const auto config = Platform::Json::FromJson<Config>(
        R"({"NuBonus1":0.1,"NuBonus5":1000000.01,"Patentes":[{"id":2,"label":"Cabo"}],"valorJogoRapido":-1})");
    ASSERT_TRUE(config.Ok()) << config.Error();
    EXPECT_EQ(config->NuBonus1.ToString(), "0.1");
    EXPECT_EQ(config->NuBonus5.ToString(), "1000000.01");
    EXPECT_EQ(config->Patentes->at(0).Label, "Cabo");
    EXPECT_EQ(config->valorJogoRapido, -1);
}

} // namespace
} // namespace Tavo::Ludara
