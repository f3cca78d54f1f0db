// ludara-deck build: the checks of the sources, the files it writes and what it leaves alone.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "local/records/DeckNrbf.h"
#include "local/records/DecksInfo.h"
#include "platform/json/JsonMapping.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/storage/TempDataFolder.h"
#include "tools/deck/Commands.h"
#include "tools/deck/DeckSource.h"
#include "tools/deck/RecordJson.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::DeckTool;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Files = std::map<std::string, std::string>; // file name → text

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Build(const fs::path& source, const fs::path& target) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments{source.string(), target.string()};
    const int code = RunBuild(arguments, out, err);
    return {code, out.str(), err.str()};
}

void WriteSources(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    for (const auto& [name, text] : files) std::ofstream(folder / name, std::ios::binary) << text;
}

std::string Header(int deck = 1) { return "deck " + std::to_string(deck) + "\nname Teste\nvip no\n"; }

// A card of three entries before its hints: "card", "category" and one "answer" line per answer.
std::string CardText(int id, std::vector<std::string> answers, int hints = 12, std::string category = "lugar") {
    std::string text = "card " + std::to_string(id) + "\n";
    if (!category.empty()) text += "category " + category + "\n";
    for (const std::string& answer : answers) text += "answer " + answer + "\n";
    for (int k = 1; k <= hints; ++k) text += "hint Pista " + std::to_string(k) + ".\n";
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

fs::path FixturesDir() { return fs::path(LUDARA_SOURCE_DIR) / "tests/tools/deck/fixtures"; }

class DeckBuild : public testing::Test {
protected:
    StorageTest::TempDataFolder folder;
    fs::path Sources() const { return folder.Path() / "sources"; }
    fs::path Out() const { return folder.Path() / "out"; }
};

// Line numbers below: Header() is lines 1-3, so the first card starts on line 4, its category is
// on line 5, its answer on line 6 and its twelve hints on lines 7-18; a second card starts on 19.
struct Rejection {
    const char* name;
    Files files;
    const char* problem; // the one problem reported, after "<sources>/"
};

void PrintTo(const Rejection& rejection, std::ostream* out) { *out << rejection.name; }

class Rejections : public DeckBuild, public testing::WithParamInterface<Rejection> {};

TEST_P(Rejections, NameTheFileTheLineAndTheCardAndWriteNothing) {
    WriteSources(Sources(), GetParam().files);
    const Outcome run = Build(Sources(), Out());
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    const std::vector<std::string> expected{"ludara-deck: " + (Sources() / GetParam().problem).string(),
                                            "ludara-deck: " + Out().string() +
                                                ": nothing written: the sources have problems"};
    EXPECT_EQ(Lines(run.err), expected);
    EXPECT_FALSE(fs::exists(Out()));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Rejections,
    testing::Values(
        Rejection{"UnknownKeyword", {{"1-t.txt", Header() + CardText(1, {"Recife"}) + "dica Algo\n"}},
                  "1-t.txt:19: card 1: unknown keyword \"dica\""},
        Rejection{"MissingName", {{"1-t.txt", "deck 1\nvip no\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:3: missing \"name\" before the first card"},
        Rejection{"MissingDeck", {{"1-t.txt", "name Teste\nvip no\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:3: missing \"deck\" before the first card"},
        Rejection{"MissingVip", {{"1-t.txt", "deck 1\nname Teste\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:3: missing \"vip\" before the first card"},
        Rejection{"DuplicateVip", {{"1-t.txt", Header() + "vip yes\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:4: \"vip\" given twice (first on line 3)"},
        Rejection{"NameAfterTheFirstCard", {{"1-t.txt", Header() + CardText(1, {"Recife"}) + "name Outro\n"}},
                  "1-t.txt:19: card 1: \"name\" after the first card (line 4)"},
        Rejection{"VipNeitherYesNorNo", {{"1-t.txt", "deck 1\nname Teste\nvip talvez\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:3: vip is \"talvez\" (yes or no)"},
        Rejection{"EmptyName", {{"1-t.txt", "deck 1\nname  \nvip no\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:2: empty name"},
        Rejection{"DeckNotANumber", {{"1-t.txt", "deck um\nname Teste\nvip no\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:1: deck number \"um\" is not a positive whole number"},
        Rejection{"DeckNumberTooLarge",
                  {{"1-t.txt", "deck 4294967296\nname Teste\nvip no\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:1: deck number \"4294967296\" is not a positive whole number"},
        Rejection{"CardNumberZero", {{"1-t.txt", Header() + CardText(0, {"Recife"})}},
                  "1-t.txt:4: card 0: card number \"0\" is not a positive whole number"},
        Rejection{"CardNumberWithAFraction", {{"1-t.txt", Header() + "card 1.5\n" + CardText(2, {"Recife"}).substr(7)}},
                  "1-t.txt:4: card 1.5: card number \"1.5\" is not a positive whole number"},
        Rejection{"DeckNumberInTwoFiles",
                  {{"1-a.txt", Header(1) + CardText(1, {"Recife"})}, {"2-b.txt", Header(1) + CardText(1, {"Natal"})}},
                  "2-b.txt:1: deck 1 is also defined in 1-a.txt (line 1)"},
        Rejection{"CardNumberTwice", {{"1-t.txt", Header() + CardText(1, {"Recife"}) + CardText(1, {"Natal"})}},
                  "1-t.txt:19: card 1: card number used twice in this deck (first on line 4)"},
        Rejection{"UnknownCategory", {{"1-t.txt", Header() + CardText(1, {"Recife"}, 12, "cidade")}},
                  "1-t.txt:5: card 1: unknown category \"cidade\" (ano, coisa, lugar or pessoa)"},
        Rejection{"CategoryTwice", {{"1-t.txt", Header() + CardText(1, {"Recife"}) + "category ano\n"}},
                  "1-t.txt:19: card 1: \"category\" given twice in this card (first on line 5)"},
        Rejection{"NoCategory", {{"1-t.txt", Header() + CardText(1, {"Recife"}, 12, "")}},
                  "1-t.txt:4: card 1: no category"},
        Rejection{"NoAnswers", {{"1-t.txt", Header() + CardText(1, {})}}, "1-t.txt:4: card 1: no answers"},
        Rejection{"ElevenHints", {{"1-t.txt", Header() + CardText(1, {"Recife"}, 11)}},
                  "1-t.txt:4: card 1: 11 hints (a card has 12 to 20)"},
        Rejection{"TwentyOneHints", {{"1-t.txt", Header() + CardText(1, {"Recife"}, 21)}},
                  "1-t.txt:4: card 1: 21 hints (a card has 12 to 20)"},
        Rejection{"EmptyHint", {{"1-t.txt", Header() + CardText(1, {"Recife"}) + "hint   \n"}},
                  "1-t.txt:19: card 1: empty hint"},
        Rejection{"EmptyAnswer", {{"1-t.txt", Header() + CardText(1, {"Recife"}) + "answer\n"}},
                  "1-t.txt:19: card 1: empty answer"},
        Rejection{"HintOutsideACard", {{"1-t.txt", Header() + "hint Solta.\n" + CardText(1, {"Recife"})}},
                  "1-t.txt:4: \"hint\" outside a card"},
        Rejection{"NotUtf8", {{"1-t.txt", Header() + CardText(1, {"Recife"}) + "hint Pista \xC3(\n"}},
                  "1-t.txt:19: card 1: not valid UTF-8"},
        Rejection{"NoCards", {{"1-t.txt", Header()}}, "1-t.txt:3: the deck has no cards"},
        Rejection{"AnswerOfAnotherCardWithoutAccents",
                  {{"1-t.txt", Header() + CardText(1, {"São Paulo"}) + CardText(2, {"Santos", "sao paulo"})}},
                  "1-t.txt:22: card 2: answer \"SAO PAULO\" is also accepted by card 1 (line 6)"},
        Rejection{"HintNamingTheAnswer", {{"1-t.txt", Header() + CardText(1, {"Rio"}) + "hint Perto do rio Negro.\n"}},
                  "1-t.txt:19: card 1: hint 13 gives away the answer \"RIO\""},
        Rejection{"HintNamingTheAnswerWithoutAccents",
                  {{"1-t.txt", Header() + CardText(1, {"Recife", "São Paulo"}) + "hint Não sou SAO-PAULO.\n"}},
                  "1-t.txt:20: card 1: hint 13 gives away the answer \"SÃO PAULO\""}),
    [](const auto& param) { return std::string(param.param.name); });

// What the rules must not refuse: the near misses of the answer checks and the ends of the hint range.
struct Acceptance {
    const char* name;
    std::string text;
};

void PrintTo(const Acceptance& acceptance, std::ostream* out) { *out << acceptance.name; }

class Acceptances : public DeckBuild, public testing::WithParamInterface<Acceptance> {};

TEST_P(Acceptances, Build) {
    WriteSources(Sources(), {{"1-t.txt", GetParam().text}});
    const Outcome run = Build(Sources(), Out());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(fs::exists(Out() / "decks/1"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Acceptances,
    testing::Values(Acceptance{"TheSameAnswerTwiceInOneCard", Header() + CardText(1, {"Rio", "rio"})},
                    Acceptance{"AnAnswerThatStartsAnotherCardsAnswer",
                               Header() + CardText(1, {"Rio"}) + CardText(2, {"Rio de Janeiro"})},
                    Acceptance{"TheAnswerInsideALongerWord", Header() + CardText(1, {"Rio"}) + "hint Sou rioense.\n"},
                    Acceptance{"PartOfAnAnswerOfSeveralWords",
                               Header() + CardText(1, {"São Paulo"}) + "hint Paulo é um nome.\n"},
                    Acceptance{"AnAnswerWithoutLettersOrDigits", Header() + CardText(1, {"?!"})},
                    Acceptance{"TwelveAndTwentyHints", Header() + CardText(1, {"Recife"}, 12) + CardText(2, {"Natal"}, 20)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DeckBuild, WritesEveryDeckAndTheCatalogueInDeckNumberOrder) {
    // A file left by an earlier build for a deck that is gone must not survive.
    fs::create_directories(Out() / "decks");
    std::ofstream(Out() / "decks/99") << "old";

    const Outcome run = Build(FixturesDir(), Out());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "built 2 decks (5 cards) into " + (Out() / "decks").string() + "\n");
    EXPECT_EQ(FolderNames(Out()), (std::vector<std::string>{"decks"}));
    EXPECT_EQ(FolderNames(Out() / "decks"), (std::vector<std::string>{"10", "2", "info"}));

    const auto text = NrbfTest::ReadFile(Out() / "decks/info");
    const Json catalogue = Json::parse(text.begin(), text.end());
    EXPECT_EQ(catalogue, Json::parse(R"({"decks":[
        {"id":2,"name":"Anos Marcantes","cardCount":2,"onlyVip":false},
        {"id":10,"name":"Cidades do Brasil","cardCount":3,"onlyVip":true}]})"));

    // The client's own reader takes it.
    const auto read = Platform::Json::FromJson<DecksInfo>(std::string(text.begin(), text.end()));
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_EQ(read.Value().decks.size(), 2U);
    EXPECT_EQ(read.Value().decks[1].name, "Cidades do Brasil");
    EXPECT_TRUE(read.Value().decks[1].onlyVip);

    const auto deck = Platform::Nrbf::Decode<Deck>(NrbfTest::ReadFile(Out() / "decks/10"));
    ASSERT_TRUE(deck) << deck.Error();
    EXPECT_EQ(deck.Value().cards[0].answers, (std::vector<std::string>{"BRASÍLIA", "BRASILIA DF"}));
    for (const Card& card : deck.Value().cards) EXPECT_EQ(card.deckId, 10);
}

TEST_F(DeckBuild, AFailedBuildLeavesTheEarlierOutputAsItWas) {
    ASSERT_EQ(Build(FixturesDir(), Out()).code, 0);
    const auto catalogue = NrbfTest::ReadFile(Out() / "decks/info");

    WriteSources(Sources(), {{"1-t.txt", Header() + CardText(1, {"Recife"}, 3)}});
    EXPECT_EQ(Build(Sources(), Out()).code, 1);
    EXPECT_EQ(FolderNames(Out()), (std::vector<std::string>{"decks"}));
    EXPECT_EQ(FolderNames(Out() / "decks"), (std::vector<std::string>{"10", "2", "info"}));
    EXPECT_EQ(NrbfTest::ReadFile(Out() / "decks/info"), catalogue);
}

TEST_F(DeckBuild, RefusesAMissingOrEmptySourceFolder) {
    const Outcome missing = Build(Sources(), Out());
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "ludara-deck: " + Sources().string() + ": not a folder\n");

    fs::create_directories(Sources());
    std::ofstream(Sources() / "notes.md") << "not a deck";
    const Outcome empty = Build(Sources(), Out());
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, "ludara-deck: " + Sources().string() + ": no deck sources (*.txt)\n");
    EXPECT_FALSE(fs::exists(Out()));
}

// Every built deck, printed by to-json, is the deck read from its source; over the fixtures and
// over the real content.
class RoundTrip : public DeckBuild, public testing::WithParamInterface<const char*> {};

TEST_P(RoundTrip, ToJsonOfEachBuiltDeckIsItsSource) {
    const fs::path sources = fs::path(LUDARA_SOURCE_DIR) / GetParam();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    if (files.empty()) GTEST_SKIP() << "no deck sources in " << sources;
    const Outcome run = Build(sources, Out());
    ASSERT_EQ(run.code, 0) << run.err;

    for (const fs::path& file : files) {
        const auto bytes = NrbfTest::ReadFile(file);
        std::vector<SourceProblem> problems;
        const SourceDeck source = DeckSource::Parse(file, std::string(bytes.begin(), bytes.end()), problems);
        ASSERT_TRUE(problems.empty()) << problems.front().Message();

        std::ostringstream out;
        std::ostringstream err;
        const std::vector<std::string> built{(Out() / "decks" / std::to_string(source.deck.id)).string()};
        ASSERT_EQ(RunToJson(built, out, err), 0) << err.str();
        const Json printed = Json::parse(out.str());
        EXPECT_EQ(printed, DeckToJson(source.deck)) << file;
        const auto back = DeckFromJson(printed);
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(back.Value(), source.deck) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Decks, RoundTrip, testing::Values("tests/tools/deck/fixtures", "content/decks"),
                         [](const auto& param) {
                             return std::string(param.param).starts_with("content") ? "Content" : "Fixtures";
                         });

} // namespace
