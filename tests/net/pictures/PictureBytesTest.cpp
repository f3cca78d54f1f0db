// What a picture's bytes declare before they are decoded: PNG and JPEG sizes, and the refusal of
// pictures too large to decode.

#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "net/pictures/GreyPng.h"
#include "net/pictures/PictureBytes.h"
#include "net/pictures/PictureServers.h"
#include "server/avatars/AvatarStorage.h"

namespace Tavo::Ludara {
namespace {

// The span only views the text, so the string must outlive it; a temporary lasts until the end of
// the full expression.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(PictureBytes, ReadsTheSizeOfPngAndJpegHeaders) {
    const auto seed = Server::AvatarStorage::DefaultSeedFolder();
    for (const char* file : {"Clan00.png", "Photo00.jpg"}) {
        const std::string bytes = PictureTesting::ReadAll(seed / file);
        const std::optional<PictureSize> size = PictureBytes::DeclaredSize(Bytes(bytes));
        ASSERT_TRUE(size) << file;
        EXPECT_EQ(size->width, 256u);
        EXPECT_EQ(size->height, 256u);
        EXPECT_TRUE(PictureBytes::IsAcceptable(Bytes(bytes))) << file;
    }
    // Unequal sides would expose a swapped width and height, and the decoding below shows that the
    // generated file is a real PNG.
    const std::string wide = PictureTesting::GreyPng(300, 20);
    EXPECT_EQ(PictureBytes::DeclaredSize(Bytes(wide))->width, 300u);
    EXPECT_EQ(PictureBytes::DeclaredSize(Bytes(wide))->height, 20u);
    EXPECT_TRUE(Engine::Sprite::FromBytes(Bytes(wide)));
}

TEST(PictureBytes, RefusesWhatIsNoPictureOrTooLargeToDecode) {
    const std::string jpeg = PictureTesting::ReadAll(Server::AvatarStorage::DefaultSeedFolder() / "Photo00.jpg");
    // Other formats, a bare signature, a JPEG cut off after 40 bytes, a scan marker with no size
    // before it, a zero width, and one column more than 4096 by 4096. Literals holding a zero byte
    // need their explicit length, or they would end there.
    for (const std::string& bytes : {std::string("GIF89a"), std::string("<svg/>"), std::string("\x89PNG\r\n\x1a\n", 8),
                                     jpeg.substr(0, 40), std::string("\xff\xd8\xff\xda\x00\x02", 6),
                                     PictureTesting::GreyPng(0, 10), PictureTesting::GreyPng(4097, 4096)}) {
        EXPECT_FALSE(PictureBytes::IsAcceptable(Bytes(bytes))) << bytes.size() << " bytes";
    }
    // A side of 4096 is no reason for refusal when the other is small: 4096 x 64 is only 262,144
    // pixels.
    EXPECT_TRUE(PictureBytes::IsAcceptable(Bytes(PictureTesting::GreyPng(4096, 64))));
}

} // namespace
} // namespace Tavo::Ludara
