// The match icons decode from the asset folder and draw a visible picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PresentationFixture.h"
#include "engine/ui/Image.h"
#include "match/players/MatchIcons.h"
#include "platform/core/AssetFolder.h"

namespace {

using Engine::Vec2;
using Tavo::Ludara::MatchIcons;

constexpr Engine::Color kBackdrop = Engine::Color::FromBytes(255, 0, 255);

class MatchIconsTest : public EngineTesting::PresentationTest {
public:
    void SetUp() override { Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets"); }

    // Share of device pixels inside a canvas box that are not the backdrop.
    double CoveredShare(Vec2 centre, float side) {
        const Vec2 low = PixelOf(centre - Vec2{side / 2, -side / 2});
        const Vec2 high = PixelOf(centre + Vec2{side / 2, -side / 2});
        int covered = 0;
        int total = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const SDL_Color pixel = PixelAtDevice(x, y);
                covered += pixel.r == 255 && pixel.g == 0 && pixel.b == 255 ? 0 : 1;
                ++total;
            }
        }
        return total == 0 ? 0 : static_cast<double>(covered) / total;
    }
};

const std::vector<std::string> kIcons = {
    "category_year", "category_thing", "category_place", "category_person", "category_chosen",
    "point_bubble", "point_bubble_empty", "point_bubble_filled", "player_default", "premium_badge",
    "disconnected", "settings", "fullscreen",
};

TEST_F(MatchIconsTest, EveryIconDrawsAVisiblePicture) {
    std::vector<std::string> names = kIcons;
    for (int rank = 1; rank <= MatchIcons::kPatentCount; ++rank) names.push_back("patente_" + std::to_string(rank));
    Box("Backdrop", {0, 0}, {1920, 1080}, nullptr, kBackdrop);
    constexpr float kCell = 160;
    std::vector<Vec2> centres;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Vec2 centre{-800 + kCell * static_cast<float>(i % 11), 300 - kCell * static_cast<float>(i / 11)};
        auto* image = Box(names[i], centre, {128, 128}).GetComponent<Engine::Image>();
        image->sprite = MatchIcons::Get(names[i]);
        image->preserveAspect = true;
        ASSERT_NE(image->sprite, nullptr) << names[i];
        centres.push_back(centre);
    }
    Frame();
    target->SavePng(std::string(LUDARA_BINARY_DIR) + "/match_icons.png");
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The wide badge fills a third of its square; everything else well over that.
        EXPECT_GT(CoveredShare(centres[i], 128), 0.2) << names[i];
    }
}

TEST_F(MatchIconsTest, PatentsAreTheRankPicturesInRankOrder) {
    const auto patents = MatchIcons::Patents();
    ASSERT_EQ(patents.size(), static_cast<std::size_t>(MatchIcons::kPatentCount));
    for (int rank = 1; rank <= MatchIcons::kPatentCount; ++rank) {
        EXPECT_EQ(patents[rank - 1], MatchIcons::Get("patente_" + std::to_string(rank))) << rank;
    }
}

TEST_F(MatchIconsTest, AMissingIconIsNull) { EXPECT_EQ(MatchIcons::Get("no_such_icon"), nullptr); }

} // namespace
