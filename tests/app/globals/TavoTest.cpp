#include "app/globals/Tavo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/records/Cities.h"
#include "app/settings/ClientSettings.h"
#include "support/ScratchFolder.h"

namespace Tavo {
namespace {

class TavoPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = Tavo::ResourceFolder();
        std::filesystem::create_directories(folder_.Path() / "Tavo");
    }
    void TearDown() override {
        Tavo::SetResourceFolder(original_);
    }
    void WriteProperties(const std::string& text) {
        std::ofstream(folder_.Path() / Tavo::kPropertiesPath, std::ios::binary) << text;
    }

    std::filesystem::path original_;
    TestSupport::ScratchFolder folder_;
};

TEST_F(TavoPropertiesTest, ShippedPropertiesLoadAndPointAtThisMachine) {
    ASSERT_TRUE(Tavo::Init());
    ASSERT_TRUE(Tavo::Properties());
    EXPECT_EQ(Tavo::Properties()->VERSION_CONTROLLER_URL, "http://127.0.0.1:8080/");
    EXPECT_EQ(Tavo::Properties()->RANKING_SELF_COLOR, (Ludara::Color32{252, 127, 23, 255}));
    EXPECT_EQ(Tavo::Properties()->COLOR_TEXT_ON, (Ludara::Color32{255, 255, 255, 255}));
}

TEST_F(TavoPropertiesTest, BadFilesFailAndKeepThePreviousProperties) {
    ASSERT_TRUE(Tavo::Init());
    Tavo::SetResourceFolder(folder_.Path());
    EXPECT_FALSE(Tavo::Init()) << "missing file";
    const char* bad[] = {"{", R"({"VERSION_CONTROLLER_URL": 5})", R"({"RANKING_SELF_COLOR": {"r": 300}})"};
    for (const char* text : bad) {
        WriteProperties(text);
        EXPECT_FALSE(Tavo::Init()) << text;
    }
    ASSERT_TRUE(Tavo::Properties());
    EXPECT_EQ(Tavo::Properties()->VERSION_CONTROLLER_URL, "http://127.0.0.1:8080/");

    WriteProperties(R"({"VERSION_CONTROLLER_URL": "http://10.0.0.5/"})");
    EXPECT_TRUE(Tavo::Init());
    EXPECT_EQ(Tavo::Properties()->VERSION_CONTROLLER_URL, "http://10.0.0.5/");
}

} // namespace
} // namespace Tavo

namespace Tavo {
namespace {

TEST_F(TavoPropertiesTest, VersionAddressSettingOverridesTheFile) {
    Ludara::ClientSettings settings;
    settings.versionControllerUrl = "http://192.168.0.9:8080/";
    Ludara::ClientSettings::SetCurrent(settings);
    const bool loaded = Tavo::Init();
    Ludara::ClientSettings::SetCurrent(Ludara::ClientSettings{});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Tavo::Properties()->VERSION_CONTROLLER_URL, "http://192.168.0.9:8080/");
    EXPECT_EQ(Tavo::Properties()->DAILY_BONUS_CURRENT_DAY_COLOR, (Ludara::Color32{252, 127, 23, 255}));
}

} // namespace
} // namespace Tavo

namespace Tavo {
namespace {

TEST_F(TavoPropertiesTest, ShippedStateListHasEveryStateOnceWithItsCities) {
    const auto cities = Tavo::LoadResource<Ludara::Cities>(Ludara::Cities::kResourcePath);
    ASSERT_TRUE(cities.Ok()) << cities.Error();
    const auto& estados = cities->data.estados;
    ASSERT_EQ(estados.size(), 27u);
    std::set<std::string> codes;
    for (const Ludara::State& state : estados) {
        EXPECT_EQ(state.uf.size(), 2u) << state.nome;
        EXPECT_FALSE(state.nome.empty()) << state.uf;
        EXPECT_FALSE(state.cidades.empty()) << state.uf;
        codes.insert(state.uf);
    }
    EXPECT_EQ(codes.size(), 27u);
    EXPECT_EQ(estados.front().nome, "Acre");
}

TEST_F(TavoPropertiesTest, ResourceErrorsNameTheFile) {
    Tavo::SetResourceFolder(folder_.Path());
    const auto missing = Tavo::LoadResource<Ludara::Cities>(Ludara::Cities::kResourcePath);
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("Cities.json"), std::string::npos) << missing.Error();
    std::ofstream(folder_.Path() / Ludara::Cities::kResourcePath) << R"({"data":{"estados":[{"uf":7}]}})";
    const auto wrong = Tavo::LoadResource<Ludara::Cities>(Ludara::Cities::kResourcePath);
    ASSERT_FALSE(wrong.Ok());
    EXPECT_NE(wrong.Error().find("data.estados[0].uf"), std::string::npos) << wrong.Error();
}

} // namespace
} // namespace Tavo
