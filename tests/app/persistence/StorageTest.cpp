#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "app/persistence/LogCapture.h"
#include "app/persistence/Storage.h"
#include "local/records/DeckInfoNrbf.h"
#include "platform/nrbf/TableCodecs.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TempDataFolder.h"

namespace {

using Kelto::FormatType;
using Kelto::Storage;
using Kelto::StorageError;
using Platform::Preferences;
using PersistenceTest::LogCapture;

class StorageFiles : public testing::Test {
protected:
    StorageTest::TempDataFolder folder;
};

// The preferences probe: int first (sentinel INT_MAX), then string ("XXXXXX"), then float
// (FLT_MAX); a missing key is stored as the empty value of the requested type.
struct ProbeCase {
    const char* name;
    std::function<void()> stored;
    const char* requested; // "int", "string" or "float"
    std::string expected;  // the value read, or "throws"
    std::string afterwards; // the key's int/string/float content after the load, "" to skip
};

std::string Describe(const std::string& key) {
    if (!Preferences::HasKey(key)) return "missing";
    if (Preferences::GetInt(key, INT_MIN) != INT_MIN) return "int " + std::to_string(Preferences::GetInt(key));
    if (Preferences::GetString(key, "\x01") != "\x01") return "string " + Preferences::GetString(key);
    return "float " + std::to_string(Preferences::GetFloat(key));
}

std::string LoadAs(const std::string& requested, const std::string& key) {
    try {
        if (requested == "int") return std::to_string(*Storage::Load<int>(key, FormatType::Preferences));
        if (requested == "float") return std::to_string(*Storage::Load<float>(key, FormatType::Preferences));
        return *Storage::Load<std::string>(key, FormatType::Preferences);
    } catch (const StorageError&) {
        return "throws";
    }
}

void PrintTo(const ProbeCase& probe, std::ostream* out) { *out << probe.name; }

class PreferenceProbe : public testing::TestWithParam<ProbeCase> {
protected:
    StorageTest::TempDataFolder folder;
};

TEST_P(PreferenceProbe, FindsTheValueTheProbeOrderGives) {
    Preferences::DeleteAll();
    GetParam().stored();
    EXPECT_EQ(LoadAs(GetParam().requested, "key"), GetParam().expected);
    if (!GetParam().afterwards.empty()) {
        EXPECT_EQ(Describe("key"), GetParam().afterwards);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Storage, PreferenceProbe,
    testing::Values(
        ProbeCase{"IntAsInt", [] { Preferences::SetInt("key", -1); }, "int", "-1", "int -1"},
        ProbeCase{"StringAsString", [] { Preferences::SetString("key", "ana"); }, "string", "ana", "string ana"},
        ProbeCase{"FloatAsFloat", [] { Preferences::SetFloat("key", 0.5f); }, "float", "0.500000", "float 0.500000"},
        // The integer probe wins, and an int is not a string.
        ProbeCase{"IntAsStringFails", [] { Preferences::SetInt("key", 1); }, "string", "throws", "int 1"},
        ProbeCase{"StringAsIntFails", [] { Preferences::SetString("key", "1"); }, "int", "throws", "string 1"},
        ProbeCase{"MissingIntIsStoredAsZero", [] {}, "int", "0", "int 0"},
        ProbeCase{"MissingStringIsStoredEmpty", [] {}, "string", "", "string "},
        ProbeCase{"MissingFloatIsStoredAsZero", [] {}, "float", "0.000000", "float 0.000000"},
        // The largest int is the integer probe's sentinel: the probe misses it and, finding no
        // string or float either, stores 0 in its place.
        ProbeCase{"LargestIntReadsAsMissing", [] { Preferences::SetInt("key", INT_MAX); }, "int", "0", "int 0"},
        ProbeCase{"StringSentinelReadsAsMissing", [] { Preferences::SetString("key", "XXXXXX"); }, "string", "",
                  "string "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StorageFiles, PreferencesSaveFlushesAndRefusesOtherTypes) {
    Storage::Save("IS_DEV", 1, FormatType::Preferences);
    Storage::Save("username", std::string("ana"), FormatType::Preferences);
    EXPECT_TRUE(std::filesystem::exists(Preferences::FilePath()));
    try {
        Storage::Save("flag", true, FormatType::Preferences);
        FAIL() << "a bool has no place in the preferences store";
    } catch (const StorageError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("!!! ERRO !!! ManagerStorage - Não existe esse tipo no"));
    }
    try {
        Storage::Save("x", 1, static_cast<FormatType>(7));
        FAIL() << "an unknown format must fail";
    } catch (const StorageError& error) {
        EXPECT_STREQ(error.what(), "!!! ERRO !!! ManagerStorage - Tipo errado");
    }
    EXPECT_THROW(Storage::Load<int>("x", static_cast<FormatType>(3)), StorageError);
}

TEST_F(StorageFiles, BinaryLoadGivesNoneForMissingOrForeignFilesAndSaysWhy) {
    LogCapture log;
    EXPECT_EQ(Storage::Load<Platform::Nrbf::ObjectTable>("nothing", FormatType::Binary), std::nullopt);
    EXPECT_EQ(log.Count(Platform::LogLevel::Info, "[StorageManager.Load] não existe -> " +
                                                      (folder.Path() / "nothing").string()),
              1);

    std::ofstream(folder.Path() / "garbage", std::ios::binary) << "not a stream";
    EXPECT_EQ(Storage::Load<Platform::Nrbf::ObjectTable>("garbage", FormatType::Binary), std::nullopt);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "[StorageManager.Load(garbage)] "), 1);

    Platform::Nrbf::StringTable pictures;
    pictures.Set("http://a/b.png", "b.png");
    Storage::Save("Avatars", pictures, FormatType::Binary);
    // A stream that holds another type than the one asked for.
    EXPECT_EQ(Storage::Load<Platform::Nrbf::StringTable>("Avatars", FormatType::Binary), pictures);
    EXPECT_EQ(Storage::Load<std::vector<Tavo::Ludara::DeckInfo>>("Avatars", FormatType::Binary), std::nullopt);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "[StorageManager.Load(Avatars)] "), 1);
}

TEST_F(StorageFiles, RawBytesAreWrittenAsTheyAre) {
    const std::vector<std::uint8_t> picture{0x89, 'P', 'N', 'G', 0, 1, 2};
    Storage::SaveBytes("picture.png", picture);
    EXPECT_EQ(Storage::ReadAllBytes("picture.png"), picture);
    EXPECT_TRUE(Storage::Exists("picture.png"));
    Storage::Delete("picture.png");
    EXPECT_FALSE(Storage::Exists("picture.png"));
    Storage::Delete("picture.png"); // deleting what is not there is no error
}

TEST_F(StorageFiles, JsonRoundTripsAndFailsToTheCaller) {
    const Tavo::Ludara::DeckInfo entry{12, "Anos 80", 30, true};
    Storage::Save("entry.json", entry, FormatType::Json);
    const auto read = Storage::Load<Tavo::Ludara::DeckInfo>("entry.json", FormatType::Json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Anos 80");
    EXPECT_TRUE(read->onlyVip);
    EXPECT_THROW(Storage::Load<Tavo::Ludara::DeckInfo>("absent.json", FormatType::Json), StorageError);
    std::ofstream(folder.Path() / "bad.json") << "{\"id\": ";
    EXPECT_THROW(Storage::Load<Tavo::Ludara::DeckInfo>("bad.json", FormatType::Json), StorageError);
}

TEST_F(StorageFiles, NamesThatLeaveTheDataFolderAreRefused) {
    for (const char* name : {"../outside", "/etc/passwd", "decks/../../x", ""}) {
        EXPECT_THROW(Storage::GetPersistentPath(name), StorageError) << name;
        EXPECT_THROW(Storage::SaveBytes(name, std::vector<std::uint8_t>{1}), StorageError) << name;
    }
    EXPECT_EQ(Storage::GetPersistentPath("decks/12"), folder.Path() / "decks" / "12");
}

} // namespace
