#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/Preferences.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Platform::Preferences;

class PreferencesTest : public testing::Test {
protected:
    StorageTest::TempDataFolder folder;
};

// A getter finds a value only under the type it was stored with; otherwise its default.
TEST_F(PreferencesTest, GettersSeeOnlyTheirOwnType) {
    Preferences::SetInt("IS_DEV", -1);
    Preferences::SetString("username", "ana@exemplo.com");
    Preferences::SetFloat("ratio", 0.75f);
    struct Probe {
        const char* key;
        int asInt;
        std::string asString;
        float asFloat;
    };
    for (const Probe& probe : {Probe{"IS_DEV", -1, "none", 9.0f}, Probe{"username", 7, "ana@exemplo.com", 9.0f},
                               Probe{"ratio", 7, "none", 0.75f}, Probe{"missing", 7, "none", 9.0f}}) {
        EXPECT_EQ(Preferences::GetInt(probe.key, 7), probe.asInt) << probe.key;
        EXPECT_EQ(Preferences::GetString(probe.key, "none"), probe.asString) << probe.key;
        EXPECT_EQ(Preferences::GetFloat(probe.key, 9.0f), probe.asFloat) << probe.key;
    }
}

TEST_F(PreferencesTest, SavedValuesSurviveAReloadAndUnsavedOnesDoNot) {
    Preferences::SetInt("keepConnected", 1);
    Preferences::SetString("username", "Zé \"aspas\"");
    Preferences::SetFloat("big", 3.4028235e38f);
    Preferences::Save();
    Preferences::SetInt("unsaved", 5);

    StorageTest::TempDataFolder elsewhere; // the store follows the data folder
    EXPECT_FALSE(Preferences::HasKey("keepConnected"));
    Platform::DataFolder::Set(folder.Path());
    EXPECT_EQ(Preferences::GetInt("keepConnected"), 1);
    EXPECT_EQ(Preferences::GetString("username"), "Zé \"aspas\"");
    EXPECT_EQ(Preferences::GetFloat("big"), 3.4028235e38f);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesAndDeletingRemoves) {
    Preferences::SetInt("k", 1);
    Preferences::SetString("k", "texto");
    EXPECT_EQ(Preferences::GetInt("k", -5), -5);
    EXPECT_EQ(Preferences::GetString("k"), "texto");
    Preferences::DeleteKey("k");
    EXPECT_FALSE(Preferences::HasKey("k"));
    Preferences::SetInt("a", 1);
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, AnUnreadableFileStartsEmpty) {
    std::ofstream(Preferences::FilePath()) << "{ not json";
    StorageTest::TempDataFolder other;
    Platform::DataFolder::Set(folder.Path());
    EXPECT_FALSE(Preferences::HasKey("anything"));
    Preferences::SetInt("fresh", 2);
    Preferences::Save();
    EXPECT_EQ(Preferences::GetInt("fresh"), 2);
}

} // namespace
