// The typed getters: each reads its own kind within its range, and gives nothing (with one log
// line) for a value of another kind or out of range, or quietly for an absent key.

#include <gtest/gtest.h>

#include <limits>

#include "net/wire/Entities.h"
#include "net/wire/Object.h"
#include "server/support/LogCapture.h"

namespace {

using Tavo::Wire::Array;
using Tavo::Wire::Object;
using Tavo::Wire::Value;

// Holds one value of each kind that the getters must tell apart, and the getter tests read it by
// key. The sample is shared and constant, so a changed entry can affect several tests: "negative"
// is a valid short in one and a refused byte in another. The mismatch table counts the log lines
// around each failing read. The last two tests build their own objects, for merging variables and
// for turning a room into an object and back.
const Object kSample{
    {"small", 7},
    {"negative", -1},
    {"big", std::int64_t{1} << 40},
    {"huge", std::numeric_limits<std::uint64_t>::max()},
    {"short", 40000},
    {"float", 2.5},
    {"flag", true},
    {"text", "olá"},
    {"nil", nullptr},
    {"ints", Array{1, 2, 3}},
    {"mixed", Array{1, "two"}},
    {"objects", Array{Object{{"id", 1}}, Object{{"id", 2}}}},
    {"map", Object{{"x", 1}}},
};

TEST(ObjectGetters, EachGetterReadsItsKindWithinItsRange) {
    EXPECT_EQ(kSample.GetByte("small"), 7);
    EXPECT_EQ(kSample.GetShort("negative"), -1);
    EXPECT_EQ(kSample.GetInt("small"), 7);
    EXPECT_EQ(kSample.GetLong("big"), std::int64_t{1} << 40);
    EXPECT_EQ(kSample.GetDouble("float"), 2.5);
    // An integer is accepted where a double is asked for, so 7 reads as 7.0. The reverse is
    // refused: the table below expects nothing from GetInt on 2.5.
    EXPECT_EQ(kSample.GetDouble("small"), 7.0);
    EXPECT_EQ(kSample.GetBool("flag"), true);
    EXPECT_EQ(kSample.GetString("text"), "olá");
    EXPECT_EQ(kSample.GetIntArray("ints"), (std::vector<std::int32_t>{1, 2, 3}));
    // The assertion ends the test here on a failed read, because the next line dereferences the
    // result.
    ASSERT_TRUE(kSample.GetObjectArray("objects"));
    EXPECT_EQ(kSample.GetObjectArray("objects")->at(1).GetInt("id"), 2);
    EXPECT_EQ(kSample.GetObject("map")->GetInt("x"), 1);
}

TEST(ObjectGetters, AMismatchGivesNothingAndOneLogLine) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each turns its
        // getter's own optional type into a bool, so that all fit one table.
        bool (*read)(const Object&);
    } cases[] = {
        {"byte below 0", [](const Object& o) { return o.GetByte("negative").has_value(); }},
        {"short over its range", [](const Object& o) { return o.GetShort("short").has_value(); }},
        {"int over its range", [](const Object& o) { return o.GetInt("big").has_value(); }},
        {"long over its range", [](const Object& o) { return o.GetLong("huge").has_value(); }},
        {"int from a string", [](const Object& o) { return o.GetInt("text").has_value(); }},
        {"int from a float", [](const Object& o) { return o.GetInt("float").has_value(); }},
        {"bool from an int", [](const Object& o) { return o.GetBool("small").has_value(); }},
        {"string from nil", [](const Object& o) { return o.GetString("nil").has_value(); }},
        {"int array with a string", [](const Object& o) { return o.GetIntArray("mixed").has_value(); }},
        {"object array of ints", [](const Object& o) { return o.GetObjectArray("ints").has_value(); }},
        {"object from an array", [](const Object& o) { return o.GetObject("ints").has_value(); }},
        {"double from a string", [](const Object& o) { return o.GetDouble("text").has_value(); }},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count of 1 tied to that single read.
        const ServerTest::LogCapture log;
        EXPECT_FALSE(c.read(kSample)) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
    }
}

TEST(ObjectGetters, AnAbsentKeyGivesNothingQuietly) {
    const ServerTest::LogCapture log;
    EXPECT_FALSE(kSample.GetInt("missing"));
    EXPECT_FALSE(kSample.GetObject("missing"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Variables, NilRemovesAndEveryTouchedNameIsReported) {
    Object vars{{"avatar", 1}, {"level", 3}};
    const auto changed = Tavo::Wire::ApplyVariables(vars, Object{{"avatar", nullptr}, {"clan", "X"}});
    // The comparison depends on order. "level" is absent from the changes, so it keeps its 3 and
    // is not reported.
    EXPECT_EQ(changed, (std::vector<std::string>{"avatar", "clan"}));
    EXPECT_EQ(vars, (Object{{"level", 3}, {"clan", "X"}}));
}

TEST(Entities, AUserOrRoomWithAMistypedFieldIsRefused) {
    const Tavo::Wire::Room room{4, "R_1", Object{{"s", 1}}, {Tavo::Wire::User{2, "ana", {}}}};
    // The unchanged object has to be accepted first, so that the refusal below can only come from
    // the replaced "users" entry.
    EXPECT_EQ(Tavo::Wire::Room::FromObject(room.ToObject())->users.at(0).name, "ana");
    Object broken = room.ToObject();
    // Only the id is of the wrong kind, a string for a number. One bad field in a nested user is
    // enough to refuse the whole room.
    broken.Put("users", Array{Object{{"id", "two"}, {"name", "ana"}, {"vars", Object{}}}});
    EXPECT_FALSE(Tavo::Wire::Room::FromObject(broken));
}

} // namespace
