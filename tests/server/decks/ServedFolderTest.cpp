// Which request targets name a file inside the served folder, and which are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "server/decks/ServedFolder.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

using Kind = ServedFolder::Lookup::Kind;

// The served folder is <scratch>/root; <scratch>/secret lies beside it, outside.
class ServedFolderTest : public ::testing::Test {
protected:
    ServedFolderTest() {
        scratch_.Write("root/decks/info", R"({"decks":[]})");
        scratch_.Write("root/decks/12", "deck twelve");
        scratch_.Write("root/a+b c", "plus and space");
        scratch_.Write("secret", "outside");
        std::filesystem::create_directories(scratch_.Path() / "root/empty");
        std::filesystem::create_symlink(scratch_.Path() / "secret", scratch_.Path() / "root/decks/out");
        std::filesystem::create_symlink(scratch_.Path(), scratch_.Path() / "root/up");
        std::filesystem::create_symlink("12", scratch_.Path() / "root/decks/twelve");
        std::string error;
        folder_ = ServedFolder::Open(scratch_.Path() / "root", error);
    }

    TestSupport::ScratchFolder scratch_;
    std::optional<ServedFolder> folder_;
};

struct TargetCase {
    const char* target;
    Kind kind;
    // Found: the path below the folder.
    const char* relative = "";
};

TEST_F(ServedFolderTest, TargetsAreFoundMissingOrRefused) {
    const TargetCase cases[] = {
        {"/decks/info", Kind::Found, "decks/info"},
        {"/decks/12", Kind::Found, "decks/12"},
        {"/decks/12?version=3", Kind::Found, "decks/12"},
        {"/%64ecks/%31%32", Kind::Found, "decks/12"},
        {"/a+b%20c", Kind::Found, "a+b c"},
        // A link that stays inside the folder is served under the name asked for.
        {"/decks/twelve", Kind::Found, "decks/twelve"},
        {"/decks/13", Kind::Missing},
        {"/empty", Kind::Missing},
        {"/decks", Kind::Missing},
        {"/", Kind::Refused},
        {"/decks/", Kind::Refused},
        {"", Kind::Refused},
        {"decks/info", Kind::Refused},
        {"http://127.0.0.1/decks/info", Kind::Refused},
        {"/../secret", Kind::Refused},
        {"/decks/../../secret", Kind::Refused},
        {"/decks/../decks/info", Kind::Refused},
        {"/./decks/info", Kind::Refused},
        {"/%2e%2e/secret", Kind::Refused},
        {"/%2E%2e/secret", Kind::Refused},
        {"/.%2e/secret", Kind::Refused},
        {"/decks/%2e%2e%2f%2e%2e%2fsecret", Kind::Refused},
        {"/decks%2finfo", Kind::Refused},
        {"/decks%2Finfo", Kind::Refused},
        {"/..%5csecret", Kind::Refused},
        {"//etc/passwd", Kind::Refused},
        {"/%2fetc/passwd", Kind::Refused},
        {"/decks/info%00.png", Kind::Refused},
        {"/decks/info%0a", Kind::Refused},
        {"/decks/%zz", Kind::Refused},
        {"/decks/info%2", Kind::Refused},
        {"/decks/out", Kind::Refused},
        {"/up/secret", Kind::Refused},
    };
    ASSERT_TRUE(folder_);
    for (const TargetCase& c : cases) {
        const ServedFolder::Lookup lookup = folder_->Find(c.target);
        EXPECT_EQ(lookup.kind, c.kind) << c.target;
        if (c.kind == Kind::Found) {
            EXPECT_EQ(lookup.relative, c.relative) << c.target;
            EXPECT_TRUE(std::filesystem::is_regular_file(lookup.file)) << c.target;
        }
        if (c.kind == Kind::Refused) {
            EXPECT_FALSE(lookup.reason.empty()) << c.target;
        }
    }
}

TEST_F(ServedFolderTest, FoundFilesLieInsideTheCanonicalRoot) {
    ASSERT_TRUE(folder_);
    EXPECT_EQ(folder_->Root(), std::filesystem::canonical(scratch_.Path() / "root"));
    EXPECT_EQ(folder_->Find("/decks/twelve").file, folder_->Root() / "decks/12");
}

TEST_F(ServedFolderTest, AFolderReachedThroughALinkIsServedFromWhereItLies) {
    std::filesystem::create_symlink(scratch_.Path() / "root", scratch_.Path() / "alias");
    std::string error;
    const std::optional<ServedFolder> alias = ServedFolder::Open(scratch_.Path() / "alias", error);
    ASSERT_TRUE(alias) << error;
    EXPECT_EQ(alias->Find("/decks/12").kind, Kind::Found);
    EXPECT_EQ(alias->Find("/decks/out").kind, Kind::Refused);
}

TEST_F(ServedFolderTest, OnlyAnExistingFolderOpens) {
    for (const char* path : {"missing", "secret", "root/decks/info"}) {
        std::string error;
        EXPECT_FALSE(ServedFolder::Open(scratch_.Path() / path, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

} // namespace
} // namespace Tavo::Ludara::Server
