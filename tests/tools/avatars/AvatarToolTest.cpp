// The built-in pictures' generator: the committed files are its output, its colours are the
// game's, and the shield geometry cuts divisions to the outline.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "match/records/Player.h"
#include "tools/avatars/ArtPalette.h"
#include "tools/avatars/Geometry.h"
#include "tools/avatars/PictureSet.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::AvatarTool {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Rgb FromKit(Engine::Color color) {
    const Color32 bytes = Palette::ToColor32(color);
    return {bytes.r, bytes.g, bytes.b};
}

Rgb FromMatch(const MatchColor& color) {
    auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255.0f + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

TEST(AvatarTool, TheCommittedPicturesAreTheGeneratorsOutput) {
    const std::filesystem::path svgs = std::filesystem::path(LUDARA_SOURCE_DIR) / "assets/Avatars";
    const std::filesystem::path seed = std::filesystem::path(LUDARA_SOURCE_DIR) / "server/avatars/seed";
    std::set<std::string> documents;
    for (const Picture& picture : AllPictures()) {
        SCOPED_TRACE(picture.name);
        EXPECT_TRUE(ReadAll(svgs / (picture.name + ".svg")) == picture.svg)
            << "run ludara-avatars and commit the result";
        const std::string served = ReadAll(seed / picture.served);
        EXPECT_TRUE(served.starts_with(picture.served.ends_with(".png") ? "\x89PNG" : "\xff\xd8\xff"));
        documents.insert(picture.svg);
    }
    EXPECT_EQ(documents.size(), 50u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(svgs)) ++files;
    EXPECT_EQ(files, 50u);
}

TEST(AvatarTool, ThePicturesAreDrawnInTheGamesColours) {
    EXPECT_EQ(Art::kNavy, FromKit(Palette::kNavy));
    EXPECT_EQ(Art::kPanel, FromKit(Palette::kPanel));
    EXPECT_EQ(Art::kOrange, FromKit(Palette::kOrange));
    EXPECT_EQ(Art::kCream, FromKit(Palette::kCream));
    EXPECT_EQ(Art::kWhite, FromKit(Palette::kWhite));
    EXPECT_EQ(Art::kMuted, FromKit(Palette::kMuted));
    EXPECT_EQ(Art::kFigureWell, FromKit(Palette::kFigureWell));
    EXPECT_EQ(Art::kRow, FromKit(Palette::kRow));
    EXPECT_EQ(Art::kSlate, FromKit(Palette::kSlate));
    const Rgb seats[] = {Art::kCyan, Art::kCharcoal, Art::kGreen, Art::kRed, Art::kRust, Art::kPurple};
    ASSERT_EQ(Player::Colors.size(), std::size(seats));
    for (std::size_t i = 0; i < std::size(seats); ++i) EXPECT_EQ(seats[i], FromMatch(Player::Colors[i])) << i;
}

TEST(AvatarTool, ADivisionIsCutToTheOutline) {
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Polygon rightHalf{{5, -5}, {20, -5}, {20, 20}, {5, 20}};
    const Polygon cut = ClipConvex(rightHalf, square);
    double area = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const Point a = cut[i];
        const Point b = cut[(i + 1) % cut.size()];
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_DOUBLE_EQ(std::abs(area) / 2, 50.0);
    EXPECT_TRUE(ClipConvex({{20, 20}, {30, 20}, {30, 30}}, square).empty());
    EXPECT_EQ(PathData({{1, 2}, {3.5, 4}}), "M1.0 2.0 L3.5 4.0 Z");
}

} // namespace
} // namespace Tavo::Ludara::AvatarTool
