// The avatar storage on a real loopback port: seeded once from the shipped pictures, serving
// only PNG and JPEG files of its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "server/avatars/AvatarStorage.h"
#include "server/http/HttpService.h"
#include "server/support/LogCapture.h"
#include "server/support/RawHttp.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

using ServerTest::Send;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which comparing pictures needs. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets an empty scratch folder, so the first Open in it is a first start, and a second
// Open in the same test stands for a restart on the same data.
class AvatarStorageTest : public ::testing::Test {
protected:
    fs::path Data() const { return scratch_.Path() / "data"; }
    fs::path Folder() const { return Data() / AvatarStorage::kFolderName; }

    // Throws the message on failure, so tests can use the result directly; the test of a failing
    // open calls AvatarStorage::Open itself.
    AvatarStorage Open(const fs::path& seed = AvatarStorage::DefaultSeedFolder()) {
        std::string error;
        std::optional<AvatarStorage> storage = AvatarStorage::Open(Data(), seed, error);
        if (!storage) throw std::runtime_error(error);
        return std::move(*storage);
    }

    // The routes are mounted before the service starts, and the port is read after Bind, because 0
    // lets the system choose it. The storage may be a temporary, already gone at the first
    // request, so what Mount registers must not refer to it.
    std::uint16_t Serve(const AvatarStorage& storage) {
        storage.Mount(http_.Routes());
        std::string error;
        if (!http_.Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
        http_.Start();
        return http_.Port();
    }

    // http_ comes last so that it is destroyed first, while the log capture and the folder still
    // exist.
    TestSupport::ScratchFolder scratch_;
    ServerTest::LogCapture log_;
    HttpService http_;
};

TEST_F(AvatarStorageTest, FirstStartSeedsTheFiftyBuiltInPictures) {
    Open();
    int photos = 0;
    int clans = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = ReadAll(entry.path());
        // A picture counts only if its name and its first bytes agree: FF D8 FF begins a JPEG
        // file, 89 followed by PNG a PNG file.
        if (name.starts_with("Photo") && name.ends_with(".jpg") && bytes.starts_with("\xff\xd8\xff")) ++photos;
        if (name.starts_with("Clan") && name.ends_with(".png") && bytes.starts_with("\x89PNG")) ++clans;
    }
    EXPECT_EQ(photos, 20);
    EXPECT_EQ(clans, 30);
    // No folder with this suffix may remain beside the finished one.
    EXPECT_FALSE(fs::exists(Folder().string() + ".seeding"));
}

TEST_F(AvatarStorageTest, ALaterStartKeepsWhatTheOperatorChanged) {
    Open();
    // The folder is there at the second start, so it is not filled again: the removed picture
    // stays away, and Photo06.jpg shows that the rest was kept.
    fs::remove(Folder() / "Photo05.jpg");
    Open();
    EXPECT_FALSE(fs::exists(Folder() / "Photo05.jpg"));
    EXPECT_TRUE(fs::exists(Folder() / "Photo06.jpg"));
}

TEST_F(AvatarStorageTest, AMissingSeedIsReportedAndLeavesNoFolder) {
    std::string error;
    EXPECT_FALSE(AvatarStorage::Open(Data(), scratch_.Path() / "no-seed", error));
    EXPECT_NE(error.find("no-seed"), std::string::npos);
    // A folder left behind would make the next start take the pictures as already seeded.
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(AvatarStorageTest, ServesThePicturesWithTheirTypes) {
    const std::uint16_t port = Serve(Open());
    const ServerTest::RawResponse photo = Send(port, "GET", "/avatar/Photo07.jpg");
    EXPECT_EQ(photo.status, 200);
    EXPECT_EQ(photo.headers.at("content-type"), "image/jpeg");
    EXPECT_EQ(photo.body, ReadAll(AvatarStorage::DefaultSeedFolder() / "Photo07.jpg"));
    // The query does not take part in finding the file.
    const ServerTest::RawResponse clan = Send(port, "GET", "/avatar/Clan29.png?v=2");
    EXPECT_EQ(clan.status, 200);
    EXPECT_EQ(clan.headers.at("content-type"), "image/png");
}

TEST_F(AvatarStorageTest, RefusesWhatIsNotAPictureOfTheFolder) {
    // Seeding comes first, as it happens only when the folder is not there yet; the extra files
    // join it afterwards.
    AvatarStorage storage = Open();
    scratch_.Write("data/avatar/notes.txt", "not a picture");
    scratch_.Write("data/avatar/page.svg", "<svg/>");
    // The name ends in an allowed type, so only its place can be the reason to refuse it; the link
    // below has its name inside the folder and its target outside.
    scratch_.Write("data/secret.png", "outside the folder");
    fs::create_symlink(Data() / "secret.png", Folder() / "link.png");
    const std::uint16_t port = Serve(storage);
    struct Case {
        const char* target;
        bool warned;
    };
    // All targets get a 404, but the log differs. A wrong type or a missing picture is an ordinary
    // miss; a path that leaves the folder, a link or an empty name is logged as refused. %2F is a
    // slash and %2e a dot, so those two paths leave the folder only once decoded.
    for (const Case& c :
         {Case{"/avatar/notes.txt", false}, Case{"/avatar/page.svg", false}, Case{"/avatar/Photo99.jpg", false},
          Case{"/avatar/..%2Fsecret.png", true}, Case{"/avatar/%2e%2e/secret.png", true},
          Case{"/avatar/link.png", true}, Case{"/avatar/", true}}) {
        SCOPED_TRACE(c.target);
        const ServerTest::RawResponse response = Send(port, "GET", c.target);
        EXPECT_EQ(response.status, 404);
        EXPECT_EQ(response.body.find("outside"), std::string::npos);
        EXPECT_EQ(log_.Saw(std::string("GET ") + c.target + " 404 10 ([AvatarStorage] refused: "), c.warned);
    }
}

} // namespace
} // namespace Tavo::Ludara::Server
