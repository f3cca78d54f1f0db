// The fifty built-in pictures on one page, as the loader hands them to the screens: twenty
// figures and thirty shields with their names, at 1920x1080. The frame is saved next to the test
// (avatars.png, the picture in docs/avatars.png) for a person to look at; the test checks that
// every picture came from the built-in tier and that no two look alike at 64 pixels.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "engine/render/PresentationFixture.h"
#include "net/pictures/BuiltInPictures.h"
#include "net/pictures/PictureLoader.h"
#include "platform/storage/TempDataFolder.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "ui/ScreenTitle.h"

namespace {

using namespace Tavo::Ludara;

constexpr int kColumns = 10;
constexpr float kCell = 170;
// Two pictures seen at 64 pixels must differ by this much per channel on average (of 255); the
// closest pair of the set differs by about 10.
constexpr double kDistinct = 8.0;

std::string Numbered(const char* prefix, int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d", prefix, n);
    return name;
}

std::vector<std::string> PictureNamesInOrder() {
    std::vector<std::string> names;
    for (int n = 0; n < PictureIndex::kPhotoCount; ++n) names.push_back(Numbered("Photo", n));
    for (int n = 0; n < PictureIndex::kClanCount; ++n) names.push_back(Numbered("Clan", n));
    return names;
}

// The picture seen at 64 pixels: every fourth pixel, composed over white.
std::vector<int> At64(const Engine::Sprite& sprite) {
    std::vector<int> pixels;
    const SDL_Surface* surface = sprite.Surface();
    for (int y = 0; y < sprite.Height(); y += 4) {
        for (int x = 0; x < sprite.Width(); x += 4) {
            const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            for (int c = 0; c < 3; ++c) pixels.push_back((p[c] * p[3] + 255 * (255 - p[3])) / 255);
        }
    }
    return pixels;
}

double MeanDifference(const std::vector<int>& a, const std::vector<int>& b) {
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) total += std::abs(a[i] - b[i]);
    return total / static_cast<double>(a.size());
}

class AvatarGalleryLook : public EngineTesting::PresentationTest {
public:
    StorageTest::TempDataFolder data;

    // One cell: a panel, the picture and its name, at grid position `index`.
    void AddCell(Engine::View& page, int index, const std::string& name, std::shared_ptr<Engine::Sprite> picture) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        Engine::View& cell = MakeView(name, &page);
        cell.anchoredPosition = {(column - (kColumns - 1) / 2.0f) * kCell, 262 - row * kCell};
        cell.sizeDelta = {kCell - 14, kCell - 14};
        Ui::AddRoundedBackdrop(cell, Palette::kPanel, 16);
        Engine::View& image = Box("picture", {0, 12}, {128, 128}, &cell);
        image.GetComponent<Engine::Image>()->sprite = std::move(picture);
        image.GetComponent<Engine::Image>()->preserveAspect = true;
        Ui::Label(cell, "name", {0, -70}, {kCell, 26}, name, {.fontSize = 20, .color = Palette::kMuted});
    }
};

TEST_F(AvatarGalleryLook, FiftyBuiltInPicturesAllDifferent) {
    target->Resize(1920, 1080);
    presenter.clearColor = Engine::Color::FromBytes(0, 52, 82);
    PictureLoader loader(runtime.mainThread());
    Engine::View& page = MakeView("AvatarGallery");
    Ui::ScreenTitle(page, "AVATARES E ESCUDOS", 1200);

    const std::vector<std::string> names = PictureNamesInOrder();
    std::vector<std::vector<int>> small;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string file = names[i] + (names[i].starts_with("Photo") ? ".jpg" : ".png");
        std::shared_ptr<Engine::Sprite> picture;
        bool withinCall = false;
        loader.GetAvatarSprite(file, [&](std::shared_ptr<Engine::Sprite> sprite) {
            withinCall = true;
            picture = std::move(sprite);
        });
        ASSERT_TRUE(withinCall) << file;
        ASSERT_TRUE(picture) << file;
        EXPECT_EQ(picture, BuiltInPictures::Load("Avatars/" + names[i]));
        small.push_back(At64(*picture));
        AddCell(page, static_cast<int>(i), names[i], picture);
    }
    Frame(3);
    ASSERT_TRUE(target->SavePng("avatars.png"));

    double closest = 255;
    for (std::size_t a = 0; a < small.size(); ++a) {
        for (std::size_t b = a + 1; b < small.size(); ++b) {
            const double difference = MeanDifference(small[a], small[b]);
            closest = std::min(closest, difference);
            EXPECT_GT(difference, kDistinct) << names[a] << " and " << names[b] << " look alike";
        }
    }
    std::printf("closest pair differs by %.1f per channel\n", closest);
}

} // namespace
