// The reader against streams written by the format's reference serialiser.

#include <gtest/gtest.h>

#include <functional>

#include "platform/nrbf/GenericList.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/StreamBytes.h"
#include "support/SharedInput.h"

namespace {

using namespace Platform::Nrbf;

struct VectorCase {
    const char* file;
    std::function<void(const Graph&)> check;
};

const ClassObject& ClassAt(const Graph& graph, const Value& value) {
    const ClassObject* owner = graph.AsClass(value);
    if (owner == nullptr) throw std::runtime_error("not a class: " + DescribeKind(value));
    return *owner;
}

const ArrayObject& ArrayAt(const Graph& graph, const Value& value) {
    const ArrayObject* array = graph.AsArray(value);
    if (array == nullptr) throw std::runtime_error("not an array: " + DescribeKind(value));
    return *array;
}

template <typename T>
T As(const Value* value) {
    if (value == nullptr) throw std::runtime_error("missing member");
    const T* typed = std::get_if<T>(value);
    if (typed == nullptr) throw std::runtime_error("member is " + DescribeKind(*value));
    return *typed;
}

void CheckStringArray(const Graph& graph) {
    const ArrayObject& array = ArrayAt(graph, graph.Root());
    const std::vector<const char*> expected = {"Hello World", "This is a test string", nullptr, "",
                                               nullptr, nullptr, nullptr, "Hello World", ""};
    ASSERT_EQ(array.elements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string* text = graph.AsString(array.elements[i]);
        if (expected[i] == nullptr) {
            EXPECT_TRUE(std::holds_alternative<Null>(array.elements[i])) << i;
        } else {
            ASSERT_NE(text, nullptr) << i;
            EXPECT_EQ(*text, expected[i]) << i;
        }
    }
    // The repeated entries are references to the strings written first.
    EXPECT_EQ(array.elements[7], array.elements[0]);
    EXPECT_EQ(array.elements[8], array.elements[3]);
}

void CheckEntity(const Graph& graph, const Value& value, std::int32_t level, std::uint64_t xp) {
    const ClassObject& entity = ClassAt(graph, value);
    EXPECT_EQ(entity.info->name, "TestData.Entity");
    const std::string* name = graph.AsString(*entity.Member("entityName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, "");
    EXPECT_EQ(As<std::int32_t>(entity.Member("level")), level);
    EXPECT_EQ(As<std::uint64_t>(entity.Member("xp")), xp);
}

void CheckEmptyString(const Graph& graph) {
    CheckEntity(graph, graph.Root(), 1, 2);
    EXPECT_TRUE(ClassAt(graph, graph.Root()).info->library.starts_with("Program, "));
}

void CheckGameData(const Graph& graph) {
    const ClassObject& root = ClassAt(graph, graph.Root());
    EXPECT_EQ(root.info->name, "TestData.GameData");
    const ClassObject& map = ClassAt(graph, *root.Member("map"));
    EXPECT_EQ(As<std::uint32_t>(map.Member("width")), 10u);
    EXPECT_EQ(As<std::uint32_t>(map.Member("height")), 10u);
    const ArrayObject& tiles = ArrayAt(graph, *map.Member("tiles"));
    EXPECT_EQ(tiles.lengths, (std::vector<std::int32_t>{10, 10}));
    ASSERT_EQ(tiles.elements.size(), 100u);
    std::vector<Value> tileEntities;
    for (const Value& tile : tiles.elements) {
        const ClassObject& owner = ClassAt(graph, tile);
        EXPECT_EQ(owner.info->name, "TestData.Tile");
        As<std::int32_t>(owner.Member("tile_id"));
        if (!std::holds_alternative<Null>(*owner.Member("entity"))) tileEntities.push_back(*owner.Member("entity"));
    }
    ExpansionBudget budget;
    const auto entities = GenericList::Items(graph, *root.Member("entities"), "entities", budget);
    ASSERT_TRUE(entities) << entities.Error();
    ASSERT_EQ(entities.Value().size(), 2u);
    for (const Value* entity : entities.Value()) CheckEntity(graph, *entity, 0, 0);
    // The list holds the same objects the tiles refer to, and both share one name string.
    ASSERT_EQ(tileEntities.size(), 2u);
    EXPECT_EQ(tileEntities[0], *entities.Value()[0]);
    EXPECT_EQ(tileEntities[1], *entities.Value()[1]);
    EXPECT_EQ(*ClassAt(graph, tileEntities[0]).Member("entityName"),
              *ClassAt(graph, tileEntities[1]).Member("entityName"));
}

void CheckPrimitives(const Graph& graph) {
    const ClassObject& root = ClassAt(graph, graph.Root());
    EXPECT_EQ(root.info->name, "TestData.Primitives");
    EXPECT_EQ(As<bool>(root.Member("bool_v")), true);
    EXPECT_EQ(As<std::uint8_t>(root.Member("byte_v")), 75);
    EXPECT_EQ(As<std::int8_t>(root.Member("sbyte_v")), -39);
    EXPECT_EQ(As<std::int16_t>(root.Member("short_v")), -30754);
    EXPECT_EQ(As<std::uint16_t>(root.Member("ushort_v")), 61937);
    EXPECT_EQ(As<std::int32_t>(root.Member("int_v")), -2019964829);
    EXPECT_EQ(As<std::uint32_t>(root.Member("uint_v")), 4082738291u);
    EXPECT_EQ(As<std::int64_t>(root.Member("long_v")), -9122372936854775843LL);
    EXPECT_EQ(As<std::uint64_t>(root.Member("ulong_v")), 17446744973709521615ULL);
    EXPECT_EQ(As<float>(root.Member("float_v")), 745.01f);
    EXPECT_EQ(As<double>(root.Member("double_v")), 829.0192);
    EXPECT_EQ(As<Decimal>(root.Member("decimal_v")).text, "4310865659943.575646355933126");
    EXPECT_EQ(As<DateTime>(root.Member("datetime_v")), (DateTime{1010101010, 2}));
    EXPECT_GT(As<TimeSpan>(root.Member("timespan_v")).ticks, 0);
}

void CheckPrimitiveArrays(const Graph& graph) {
    const ClassObject& root = ClassAt(graph, graph.Root());
    EXPECT_EQ(root.info->name, "TestData.PrimitiveArrays");
    ASSERT_EQ(root.info->memberNames.size(), 14u);
    for (const Value& member : root.values) EXPECT_EQ(ArrayAt(graph, member).elements.size(), 5u);
    const ArrayObject& ints = ArrayAt(graph, *root.Member("ints"));
    const ArrayObject& floats = ArrayAt(graph, *root.Member("floats"));
    const ArrayObject& doubles = ArrayAt(graph, *root.Member("doubles"));
    const ArrayObject& decimals = ArrayAt(graph, *root.Member("decimals"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(As<std::int32_t>(&ints.elements[i]), i);
        EXPECT_EQ(As<float>(&floats.elements[i]), 10.827f + static_cast<float>(i));
        EXPECT_DOUBLE_EQ(As<double>(&doubles.elements[i]), 8.29 - i);
        EXPECT_TRUE(As<Decimal>(&decimals.elements[i]).text.starts_with(std::to_string(100 + i) + ".1010"));
    }
    EXPECT_TRUE(std::holds_alternative<bool>(ArrayAt(graph, *root.Member("bools")).elements[0]));
    EXPECT_TRUE(std::holds_alternative<DateTime>(ArrayAt(graph, *root.Member("datetimes")).elements[0]));
    EXPECT_TRUE(std::holds_alternative<TimeSpan>(ArrayAt(graph, *root.Member("timespans")).elements[0]));
}

void CheckBinaryArrays(const Graph& graph) {
    const ClassObject& root = ClassAt(graph, graph.Root());
    for (const char* name : {"rect", "rectOffset"}) {
        const ArrayObject& rect = ArrayAt(graph, *root.Member(name));
        EXPECT_EQ(rect.lengths, (std::vector<std::int32_t>{5, 5})) << name;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) EXPECT_EQ(As<std::int32_t>(&rect.elements[i * 5 + j]), i * 10 + j);
        }
    }
    EXPECT_EQ(ArrayAt(graph, *root.Member("rect")).lowerBounds, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(ArrayAt(graph, *root.Member("rectOffset")).lowerBounds, (std::vector<std::int32_t>{1, 1}));
    const ArrayObject& jagged = ArrayAt(graph, *root.Member("jagged"));
    ASSERT_EQ(jagged.elements.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const ArrayObject& row = ArrayAt(graph, jagged.elements[i]);
        ASSERT_EQ(row.elements.size(), static_cast<std::size_t>(i + 2));
        for (int k = 0; k <= i + 1; ++k) EXPECT_EQ(As<std::int32_t>(&row.elements[k]), k);
    }
    const ArrayObject& single = ArrayAt(graph, *root.Member("singleOffset"));
    EXPECT_EQ(single.lowerBounds, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(single.elements.size(), 5u);
}

void PrintTo(const VectorCase& vector, std::ostream* out) { *out << vector.file; }

class ReaderVectors : public testing::TestWithParam<VectorCase> {};

TEST_P(ReaderVectors, ReadsTheReferenceStream) {
    const auto path = NrbfTest::VectorsDir() / GetParam().file;
    if (TestSupport::SharedInputMissing(path)) GTEST_SKIP() << "no vectors at " << path;
    const Result<Graph> graph = Reader::Read(NrbfTest::ReadFile(path));
    ASSERT_TRUE(graph) << graph.Error();
    try {
        GetParam().check(graph.Value());
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(AllVectors, ReaderVectors,
                         testing::Values(VectorCase{"string_array.dat", CheckStringArray},
                                         VectorCase{"empty_string.dat", CheckEmptyString},
                                         VectorCase{"game_data.dat", CheckGameData},
                                         VectorCase{"primitives.dat", CheckPrimitives},
                                         VectorCase{"primitive_arrays.dat", CheckPrimitiveArrays},
                                         VectorCase{"binary_arrays.dat", CheckBinaryArrays}),
                         [](const auto& param) {
                             std::string name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
