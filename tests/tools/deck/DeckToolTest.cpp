// The ludara-deck subcommands, run in-process on real files.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/Writer.h"
#include "platform/storage/TempDataFolder.h"
#include "support/SharedInput.h"
#include "tools/deck/Commands.h"
#include "tools/deck/RecordJson.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::DeckTool;
using Json = nlohmann::ordered_json;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Invoke(int (*command)(Arguments, std::ostream&, std::ostream&), std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = command(arguments, out, err);
    return {code, out.str(), err.str()};
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

struct DumpCase {
    const char* file;
    std::vector<std::pair<const char*, Json>> expected; // JSON pointer → value
};

void PrintTo(const DumpCase& dump, std::ostream* out) { *out << dump.file; }

class DumpVectors : public testing::TestWithParam<DumpCase> {};

TEST_P(DumpVectors, PrintsTheGraphWithReferencesFollowed) {
    const auto path = NrbfTest::VectorsDir() / GetParam().file;
    if (TestSupport::SharedInputMissing(path)) GTEST_SKIP() << "no vectors at " << path;
    const Outcome run = Invoke(RunDump, {path.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const Json printed = Json::parse(run.out);
    for (const auto& [pointer, value] : GetParam().expected) {
        EXPECT_EQ(printed.at(Json::json_pointer(pointer)), value) << pointer;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllVectors, DumpVectors,
    testing::Values(
        DumpCase{"string_array.dat",
                 {{"", Json::parse(R"(["Hello World","This is a test string",null,"",null,null,null,"Hello World",""])")}}},
        DumpCase{"empty_string.dat",
                 {{"", Json::parse(R"({"$class":"TestData.Entity","entityName":"","level":1,"xp":2})")}}},
        DumpCase{"game_data.dat",
                 {{"/entities/_size", 2},
                  {"/entities/_items/1", Json::parse(R"({"$class":"TestData.Entity","entityName":"","level":0,"xp":0})")},
                  {"/entities/_items/3", nullptr},
                  {"/map/width", 10},
                  {"/map/tiles/9/9/$class", "TestData.Tile"}}},
        DumpCase{"primitives.dat",
                 {{"/float_v", 745.01},
                  {"/ulong_v", 17446744973709521615ULL},
                  {"/decimal_v", "4310865659943.575646355933126"},
                  {"/datetime_v", Json::parse(R"({"$dateTime":1010101010,"kind":"local"})")}}},
        DumpCase{"primitive_arrays.dat", {{"/ints", Json::parse("[0,1,2,3,4]")}, {"/floats/2", 12.827}}},
        DumpCase{"binary_arrays.dat",
                 {{"/rect/1", Json::parse("[10,11,12,13,14]")},
                  {"/rectOffset/4/4", 44},
                  {"/jagged/4", Json::parse("[0,1,2,3,4,5]")}}}),
    [](const auto& param) {
        std::string name = param.param.file;
        return name.substr(0, name.find('.'));
    });

class DeckToolFiles : public testing::Test {
protected:
    StorageTest::TempDataFolder folder;
    std::filesystem::path File(const char* name) const { return folder.Path() / name; }
};

TEST_F(DeckToolFiles, ToJsonAndFromJsonRoundTripADeckFile) {
    const Deck deck{12, "Anos 80", {{1, 12, 2, {"SAO PAULO", "SP"}, {"Dica 0", "Dica 1"}}, {2, 12, 4, {"PELE"}, {}}}};
    const auto original = Platform::Nrbf::Encode(deck);
    WriteFile(File("12"), original);

    const Outcome printed = Invoke(RunToJson, {File("12").string()});
    ASSERT_EQ(printed.code, 0) << printed.err;
    EXPECT_EQ(Json::parse(printed.out), DeckToJson(deck));
    EXPECT_EQ(Json::parse(printed.out).at("cards").at(0).at("answers").at(1), "SP");

    std::ofstream(File("12.json")) << printed.out;
    const Outcome written = Invoke(RunFromJson, {File("12.json").string(), File("12.copy").string()});
    ASSERT_EQ(written.code, 0) << written.err;
    EXPECT_EQ(NrbfTest::ReadFile(File("12.copy")), original);
}

TEST_F(DeckToolFiles, ToJsonPrintsTheCatalogueAndTheDataTable) {
    WriteFile(File("decksinfo"), Platform::Nrbf::Encode(std::vector<DeckInfo>{{3, "Três", 20, true}}));
    const Outcome catalogue = Invoke(RunToJson, {File("decksinfo").string()});
    ASSERT_EQ(catalogue.code, 0) << catalogue.err;
    EXPECT_EQ(Json::parse(catalogue.out), Json::parse(R"({"decks":[{"id":3,"name":"Três","cardCount":20,"onlyVip":true}]})"));

    Platform::Nrbf::ObjectTable table;
    table.Set("volumeBGM", 0.1f);
    table.Set("muteSFX", true);
    WriteFile(File("localdata.sav"), Platform::Nrbf::Encode(table));
    const Outcome data = Invoke(RunToJson, {File("localdata.sav").string()});
    ASSERT_EQ(data.code, 0) << data.err;
    EXPECT_EQ(Json::parse(data.out), Json::parse(R"({"volumeBGM":0.1,"muteSFX":true})"));
}

struct Refusal {
    const char* name;
    std::function<std::vector<std::string>(const std::filesystem::path& folder)> prepare;
    int (*command)(Arguments, std::ostream&, std::ostream&);
    const char* expected;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class Refusals : public testing::TestWithParam<Refusal> {
protected:
    StorageTest::TempDataFolder folder;
};

TEST_P(Refusals, ExitWithOneAndTheReason) {
    const Outcome run = Invoke(GetParam().command, GetParam().prepare(folder.Path()));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

std::string Text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
    return path.string();
}

INSTANTIATE_TEST_SUITE_P(
    DeckTool, Refusals,
    testing::Values(
        Refusal{"MissingFile", [](const auto& folder) { return std::vector<std::string>{(folder / "none").string()}; },
                RunToJson, "no such file"},
        Refusal{"NotAStream", [](const auto& folder) { return std::vector<std::string>{Text(folder / "t", "hello")}; },
                RunToJson, "does not start with a stream header"},
        Refusal{"ForeignStream",
                [](const auto& folder) {
                    WriteFile(folder / "a", Platform::Nrbf::Writer::Write(std::make_shared<const Platform::Nrbf::OutClass>(
                                                Platform::Nrbf::OutClass{"Other.Thing", "L", false, {}})));
                    return std::vector<std::string>{(folder / "a").string()};
                },
                RunToJson, "not a deck, a deck catalogue or a data table (the root is class Other.Thing)"},
        Refusal{"DumpOfGarbage", [](const auto& folder) { return std::vector<std::string>{Text(folder / "g", "\x00\x01")}; },
                RunDump, "ends too early"},
        Refusal{"FromInvalidJson",
                [](const auto& folder) {
                    return std::vector<std::string>{Text(folder / "d.json", "{\"id\": 1,"), (folder / "out").string()};
                },
                RunFromJson, "not valid JSON"},
        Refusal{"FromJsonWithAWrongMember",
                [](const auto& folder) {
                    return std::vector<std::string>{
                        Text(folder / "d.json",
                             R"({"id":1,"name":"D","cards":[{"id":1,"deckId":1,"categoryId":1,"answers":["A"],"hints":[7]}]})"),
                        (folder / "out").string()};
                },
                RunFromJson, "cards[0].hints[0]: expected a string"},
        Refusal{"FromJsonWithAnIdTooLarge",
                [](const auto& folder) {
                    return std::vector<std::string>{Text(folder / "d.json", R"({"id":4294967296,"name":"D","cards":[]})"),
                                                    (folder / "out").string()};
                },
                RunFromJson, "id: expected a whole number that fits 32 bits"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
