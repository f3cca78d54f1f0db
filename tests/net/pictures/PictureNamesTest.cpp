// How addresses are classified and named: the design's naming rules, and hostile names kept to
// one safe file of the picture folder.

#include <gtest/gtest.h>

#include "net/pictures/PictureNames.h"

namespace Tavo::Ludara {
namespace {

PictureHosts Hosts() {
    PictureHosts hosts;
    hosts.avatarStorageUrl = "http://storage.test/avatar/";
    hosts.facebookGraphHost = "https://graph.test";
    return hosts;
}

TEST(AdjustPictureName, TakesTheLastPartOrTheLastTwoThirdsOfACleanedName) {
    struct Case {
        const char* url;
        const char* name;
    };
    for (const Case& c :
         {Case{"a:bcdef", "cdef"}, Case{"http://host/x/y.png", "y.png"}, Case{"dir\\file.jpg", "file.jpg"},
          Case{"a/b\\c", "b\\c"}, Case{"abcd", "bcd"}, Case{"", ""}, Case{"http://host/x/", ""}}) {
        EXPECT_EQ(PictureNames::AdjustPictureName(c.url), c.name) << c.url;
    }
}

TEST(PictureNames, ClassifiesByHostAndByPictureName) {
    struct Case {
        const char* name;
        AvatarType type;
        const char* address;
    };
    for (const Case& c :
         {Case{"https://graph.test/12/picture", AvatarType::Facebook, "https://graph.test/12/picture"},
          Case{"http://storage.test/avatar/x.png", AvatarType::Tavo, "http://storage.test/avatar/x.png"},
          Case{"Photo07.jpg", AvatarType::Tavo, "http://storage.test/avatar/Photo07.jpg"},
          Case{"Clan03.png", AvatarType::Tavo, "http://storage.test/avatar/Clan03.png"},
          Case{"face.png", AvatarType::Others, "face.png"},
          Case{"http://elsewhere/p.png", AvatarType::Others, "http://elsewhere/p.png"}}) {
        const ClassifiedPicture picture = PictureNames::Classify(c.name, Hosts());
        EXPECT_EQ(picture.type, c.type) << c.name;
        EXPECT_EQ(picture.address, c.address) << c.name;
    }
}

TEST(PictureNames, NamesAFileAfterItsAddressInThePictureFolder) {
    EXPECT_EQ(PictureNames::LocalFileName(AvatarType::Facebook, "https://graph.test/12/picture?w=1"), "pictures/12");
    EXPECT_EQ(PictureNames::LocalFileName(AvatarType::Tavo, "http://storage.test/avatar/Clan03.png"),
              "pictures/Clan03.png");
    EXPECT_EQ(PictureNames::LocalFileName(AvatarType::Others, "a:bcdef"), "pictures/cdef");
    // Too few parts for the type: no file at all.
    EXPECT_EQ(PictureNames::LocalFileName(AvatarType::Facebook, "https://graph.test"), std::nullopt);
    EXPECT_EQ(PictureNames::LocalFileName(AvatarType::Tavo, "http://storage.test/avatar"), std::nullopt);
}

TEST(PictureNames, AnUnsafeNameBecomesTheAddressHash) {
    const std::string tooLong = "http://storage.test/avatar/" + std::string(129, 'a');
    for (const auto& [type, address] : std::vector<std::pair<AvatarType, std::string>>{
             {AvatarType::Tavo, "http://host/avatar/..%2F..%2Fsettings.json"},
             {AvatarType::Tavo, "http://host/avatar/.."},
             {AvatarType::Tavo, "http://host/avatar/."},
             {AvatarType::Tavo, "http://host/avatar/"},
             {AvatarType::Tavo, "http://host/avatar/a\\..\\..\\settings.json"},
             {AvatarType::Tavo, std::string("http://host/avatar/a\0b", 22)},
             {AvatarType::Facebook, "https://graph.test/1\n2/picture"},
             {AvatarType::Others, "http://elsewhere/x/.."},
             {AvatarType::Others, "..\\.."},
             {AvatarType::Tavo, tooLong}}) {
        const std::optional<std::string> file = PictureNames::LocalFileName(type, address);
        ASSERT_TRUE(file) << address;
        EXPECT_EQ(*file, "pictures/" + PictureNames::HashedName(address)) << address;
    }
    EXPECT_EQ(PictureNames::LocalFileName(AvatarType::Tavo, "http://storage.test/avatar/" + std::string(128, 'a')),
              "pictures/" + std::string(128, 'a'));
}

TEST(PictureNames, TheHashIsStableAndTellsAddressesApart) {
    EXPECT_EQ(PictureNames::HashedName("http://host/avatar/.."), PictureNames::HashedName("http://host/avatar/.."));
    EXPECT_NE(PictureNames::HashedName("http://host/avatar/.."), PictureNames::HashedName("http://host/avatar/."));
    // SHA-256 of "abc", first 128 bits.
    EXPECT_EQ(PictureNames::HashedName("abc"), "hba7816bf8f01cfea414140de5dae2223");
    EXPECT_TRUE(PictureNames::IsSafeFileName(PictureNames::HashedName("abc")));
}

} // namespace
} // namespace Tavo::Ludara
