// The command-line options of the window and the gallery.
#include <gtest/gtest.h>

#include "client/ClientOptions.h"
#include "client/UsageErrorCases.h"

namespace Tavo::Ludara {
namespace {

TEST(WindowOptions, GallerySizeAndScreenshotAreRead) {
    const ParsedOptions parsed =
        ParseClientOptions({"--headless", "--gallery", "--size", "1920x1080", "--screenshot", "out/g.png"});
    const auto* options = std::get_if<ClientOptions>(&parsed);
    ASSERT_NE(options, nullptr) << std::get<UsageError>(parsed).message;
    EXPECT_TRUE(options->gallery);
    EXPECT_EQ(options->width, 1920);
    EXPECT_EQ(options->height, 1080);
    EXPECT_EQ(options->screenshotFile, std::filesystem::path("out/g.png"));
    const ParsedOptions none = ParseClientOptions({});
    const auto* defaults = std::get_if<ClientOptions>(&none);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->width, 1280);
    EXPECT_EQ(defaults->height, 720);
    EXPECT_FALSE(defaults->gallery);
}

TEST(WindowOptions, BadValuesAreUsageErrors) {
    const OptionsTesting::UsageErrorCase cases[] = {
        {{"--size"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "1280"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "100x100"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "1280x-720"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "99999x720"}, "--size needs WIDTHxHEIGHT"},
        {{"--headless", "--screenshot"}, "--screenshot needs a file"},
        {{"--screenshot", "g.png"}, "--screenshot works only with --headless"},
    };
    OptionsTesting::ExpectUsageErrors(cases);
}

} // namespace
} // namespace Tavo::Ludara
