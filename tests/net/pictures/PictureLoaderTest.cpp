// The picture loader against the project's avatar storage and a Graph stand-in on loopback: the
// three tiers, the cache across a restart, a deleted file, refused downloads and hostile
// addresses that must stay inside the picture folder.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/persistence/Storage.h"
#include "net/pictures/PictureLoaderFixture.h"
#include "net/webapi/ServerManager.h"

namespace PictureTesting {
namespace {

namespace fs = std::filesystem;

// The largest difference of one channel between two pictures of the same size.
int LargestDifference(const Engine::Sprite& a, const Engine::Sprite& b) {
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // Rows are stepped by the pitch, which may be larger than four bytes times the width.
            const auto* pa = static_cast<const Uint8*>(a.Surface()->pixels) + y * a.Surface()->pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b.Surface()->pixels) + y * b.Surface()->pitch + x * 4;
            // Colour only counts where the picture is not transparent.
            if (pa[3] == 0 && pb[3] == 0) continue;
            // Alpha counts as a channel too, so a pixel that is clear in only one of the pictures
            // still shows up as a difference.
            for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(pa[c] - pb[c]));
        }
    }
    return largest;
}

TEST_F(PictureLoaderTest, BuiltInPicturesComeWithinTheCallWithoutNetwork) {
    // Two bare names and one full storage address: both forms must reach the built-in tier.
    for (const std::string& name :
         {std::string("Photo07.jpg"), std::string("Clan03.png"), servers.StorageUrl() + "Photo19.jpg"}) {
        SCOPED_TRACE(name);
        const Answer answer = AvatarSprite(name);
        ASSERT_TRUE(answer.picture);
        EXPECT_TRUE(answer.withinCall);
        EXPECT_EQ(answer.picture->Width(), 256);
    }
    // The index is keyed by the full address even though these two pictures were asked for by
    // their bare names.
    EXPECT_EQ(*Mapped(servers.StorageUrl() + "Photo07.jpg"), "Avatars/Photo07");
    EXPECT_EQ(*Mapped(servers.StorageUrl() + "Clan03.png"), "Avatars/Clan03");
    EXPECT_FALSE(log.Saw("GET /avatar/"));
}

TEST_F(PictureLoaderTest, TheStorageServesWhatTheBuiltInPictureShows) {
    // PNG is lossless, so a difference of 2 is enough; JPEG is lossy, and a single channel may be
    // off by up to 48 of 255.
    for (const auto& [file, resource, tolerance] :
         {std::tuple{"Clan03.png", "Avatars/Clan03", 2}, std::tuple{"Photo12.jpg", "Avatars/Photo12", 48}}) {
        SCOPED_TRACE(file);
        std::optional<Tavo::Ludara::PictureDownload> download;
        // This call goes to the storage even for a built-in name, which is what makes the
        // comparison with the built-in picture meaningful.
        loader->GetPictureFromUrl(file,
                                  [&](Tavo::Ludara::PictureDownload finished) { download = std::move(finished); });
        ASSERT_TRUE(Platform::Http::Testing::PumpUntil(runtime.mainThread(), [&] { return download.has_value(); }));
        ASSERT_TRUE(download->Ok()) << download->error;
        EXPECT_EQ(download->url, servers.StorageUrl() + file);
        EXPECT_LE(LargestDifference(*download->picture, *Tavo::Ludara::BuiltInPictures::Load(resource)), tolerance);
    }
}

TEST_F(PictureLoaderTest, AFacebookPictureIsDownloadedOnceAndReadFromItsFileAfterARestart) {
    const std::string address = FacebookAddress("4242");
    const Answer first = AvatarSprite(address);
    ASSERT_TRUE(first.picture);
    EXPECT_FALSE(first.withinCall);
    // The file holds the downloaded bytes as they were served, not a picture encoded anew.
    EXPECT_TRUE(ReadAll(PictureFile("4242")) == PictureServers::ProfilePng());
    ASSERT_NE(Mapped(address), nullptr);
    EXPECT_EQ(*Mapped(address), "pictures/4242");

    EXPECT_TRUE(AvatarSprite(address).withinCall);
    // The new loader can know the picture only through what lies in the data folder: the index
    // entry and the file.
    Restart();
    const Answer afterRestart = AvatarSprite(address);
    ASSERT_TRUE(afterRestart.picture);
    EXPECT_TRUE(afterRestart.withinCall);
    // Three calls across two loaders, and the server was asked once.
    EXPECT_EQ(servers.GraphRequestsFor("/4242/picture"), 1);
}

TEST_F(PictureLoaderTest, ADeletedFileGivesNoneOnceAndIsDownloadedAgain) {
    const std::string address = FacebookAddress("77");
    // `Picture` is used here and not `AvatarSprite`, which would hide a missing picture behind the
    // default avatar.
    ASSERT_TRUE(Picture(AvatarType::Facebook, address).picture);
    fs::remove(PictureFile("77"));

    // The index still names the file, so the loader answers within the call, finds nothing and
    // drops the entry. It does not start a download in the same call.
    const Answer gone = Picture(AvatarType::Facebook, address);
    EXPECT_TRUE(gone.withinCall);
    EXPECT_FALSE(gone.picture);
    EXPECT_EQ(Mapped(address), nullptr);

    // With the entry gone the address counts as unknown and is downloaded, which makes the second
    // request counted below.
    const Answer again = Picture(AvatarType::Facebook, address);
    EXPECT_FALSE(again.withinCall);
    EXPECT_TRUE(again.picture);
    EXPECT_TRUE(fs::exists(PictureFile("77")));
    EXPECT_EQ(servers.GraphRequestsFor("/77/picture"), 2);
}

TEST_F(PictureLoaderTest, ACachedFileThatNoLongerDecodesIsForgotten) {
    const std::string address = FacebookAddress("78");
    ASSERT_TRUE(Picture(AvatarType::Facebook, address).picture);
    // The file stays in place with other content, so this takes the path where reading works and
    // decoding fails, unlike the deleted file above.
    std::ofstream(PictureFile("78"), std::ios::binary | std::ios::trunc) << "garbage";
    EXPECT_FALSE(Picture(AvatarType::Facebook, address).picture);
    EXPECT_EQ(Mapped(address), nullptr);
}

TEST_F(PictureLoaderTest, ADownloadThatIsNoPictureIsNeitherWrittenNorMapped) {
    // The bomb has to be below the byte limit; otherwise it would be refused for its length and
    // the check of its declared size would go untested.
    ASSERT_LT(PictureServers::BombPng().size(), PictureLoader::kMaxPictureBytes);
    for (const std::string id : {"text", "svg", "missing", "big", "bomb"}) {
        SCOPED_TRACE(id);
        const std::string address = servers.GraphHost() + "/" + id + "/picture";
        EXPECT_FALSE(Picture(AvatarType::Facebook, address).picture);
        EXPECT_EQ(Mapped(address), nullptr);
        // Mapping and file are both checked: an entry without a file would cost the next call its
        // picture, and a file without an entry would be left lying in the folder.
        EXPECT_FALSE(fs::exists(PictureFile(id)));
        // Every screen still gets a face: the default avatar.
        EXPECT_EQ(AvatarSprite(address).picture, DefaultAvatar());
    }
}

TEST_F(PictureLoaderTest, HostileAddressesKeepTheirPicturesInsideThePictureFolder) {
    const std::string graph = servers.GraphHost();
    // Each Facebook or Others address yields a name unfit for a file: escaped separators or dots,
    // 200 characters, or an ending in "/.." or "/".
    const std::vector<std::pair<AvatarType, std::string>> hostile = {
        {AvatarType::Facebook, graph + "/..%2F..%2Fsettings.json/picture"},
        {AvatarType::Facebook, graph + "/%2e%2e/picture"},
        {AvatarType::Facebook, graph + "/" + std::string(200, 'x') + "/picture"},
        {AvatarType::Others, graph + "/any/picture?next=/.."},
        {AvatarType::Others, graph + "/any/picture?next=/"},
        {AvatarType::Tavo, servers.StorageUrl() + "..%2F..%2Fsettings.json"},
    };
    std::set<std::string> names;
    for (const auto& [type, address] : hostile) {
        SCOPED_TRACE(address);
        const Answer answer = Picture(type, address);
        if (type == AvatarType::Tavo) {
            // The storage itself refuses the target; nothing is written either way.
            EXPECT_FALSE(answer.picture);
            continue;
        }
        ASSERT_TRUE(answer.picture);
        const std::string* file = Mapped(address);
        ASSERT_NE(file, nullptr);
        // The whole address is hashed into the name, so no part of it reaches the file system as a
        // path.
        EXPECT_EQ(*file, "pictures/" + Tavo::Ludara::PictureNames::HashedName(address));
        // The hashed name must also be found again, so the second call is served from the cache.
        EXPECT_TRUE(Picture(type, address).withinCall);
        names.insert(*file);
    }
    // Six addresses less the refused storage one leave five, and a set of five shows that no two
    // share a file.
    EXPECT_EQ(names.size(), 5u);
    // Only the index and the picture folder, which holds only the five pictures.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
        // Relative paths take the form of the index's values, "pictures/" and a name, so they can
        // be looked up in `names` directly.
        const fs::path relative = fs::relative(entry.path(), data.Path());
        if (entry.is_directory()) {
            EXPECT_EQ(relative, "pictures");
        } else {
            EXPECT_TRUE(relative == "Avatars" || names.contains(relative.string())) << relative;
        }
    }
}

TEST_F(PictureLoaderTest, APlainNameIsFetchedFromTheAvatarBase) {
    // A name outside the built-in set, so that the loader has to download it.
    servers.WriteStorageFile("extra.png", PictureServers::ProfilePng());
    const Answer answer = AvatarSprite("extra.png");
    ASSERT_TRUE(answer.picture);
    EXPECT_FALSE(answer.withinCall);
    // The name of an address of type Others: "extra.png" from round(9 / 3) = 3 on.
    EXPECT_EQ(*Mapped("extra.png"), "pictures/ra.png");
    // The entry is kept under the bare name as it was asked for, so the same short name finds the
    // file again.
    EXPECT_TRUE(AvatarSprite("extra.png").withinCall);
}

TEST_F(PictureLoaderTest, AnHttpsAddressIsNotCompleteAndGetsTheAvatarBaseInFront) {
    std::optional<Tavo::Ludara::PictureDownload> download;
    loader->GetPictureFromUrl("https://elsewhere/p.png",
                              [&](Tavo::Ludara::PictureDownload d) { download = std::move(d); });
    ASSERT_TRUE(Platform::Http::Testing::PumpUntil(runtime.mainThread(), [&] { return download.has_value(); }));
    // The whole https address is appended to the base, scheme included, so the request goes to the
    // storage, which has no such file.
    EXPECT_EQ(download->url, servers.StorageUrl() + "https://elsewhere/p.png");
    EXPECT_FALSE(download->Ok());
}

TEST_F(PictureLoaderTest, TheIndexIsKeptInTheFileAvatarsWithTheBuiltInPictures) {
    // Read straight from storage before any picture is asked for, so the entries must have been
    // written when the fixture created its loader.
    const auto stored = Kelto::Storage::Load<Platform::Nrbf::StringTable>("Avatars", Kelto::FormatType::Binary);
    ASSERT_TRUE(stored);
    // Twenty photos and thirty shields.
    EXPECT_EQ(stored->Size(), 50u);
    EXPECT_EQ(*stored->Find(servers.StorageUrl() + "Clan29.png"), "Avatars/Clan29");

    // A stale entry for a built-in address is put right by the next start.
    Tavo::Ludara::PictureIndex index = Tavo::Ludara::PictureIndex::Load();
    index.Set(servers.StorageUrl() + "Photo00.jpg", "pictures/old");
    // Saved before the restart, because the new loader takes its index from the file and not from
    // this local copy.
    index.Save();
    Restart();
    EXPECT_EQ(*Mapped(servers.StorageUrl() + "Photo00.jpg"), "Avatars/Photo00");
}

TEST_F(PictureLoaderTest, TheWebApiClientHandsOutTheSamePictures) {
    Tavo::Ludara::ServerManager& manager = Tavo::Ludara::ServerManager::instance();
    const Answer builtIn = Await([&](auto callback) { manager.GetAvatarSprite("Clan03.png", callback); });
    EXPECT_TRUE(builtIn.withinCall);
    // The very same sprite object, not merely an equal picture.
    EXPECT_EQ(builtIn.picture, Tavo::Ludara::BuiltInPictures::Load("Avatars/Clan03"));
    const Answer downloaded =
        Await([&](auto callback) { manager.GetPicture(AvatarType::Facebook, FacebookAddress("5"), callback); });
    EXPECT_TRUE(downloaded.picture);
    EXPECT_EQ(*manager.Pictures().Index().Find(FacebookAddress("5")), "pictures/5");
    // The colon is dropped before the cut: "abcdef" has six characters and is kept from round(6 /
    // 3) = 2 on, giving "cdef". Counted with the colon, round(7 / 3) = 2 would leave "bcdef".
    EXPECT_EQ(Tavo::Ludara::ServerManager::AdjustPictureName("a:bcdef"), "cdef");
}

} // namespace
} // namespace PictureTesting
