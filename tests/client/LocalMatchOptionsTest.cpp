// The command-line options of the same-device quick start.
#include <gtest/gtest.h>

#include "client/ClientOptions.h"
#include "client/UsageErrorCases.h"
#include "local/choose/ChooseMode.h"

namespace Tavo::Ludara {
namespace {

TEST(LocalMatchOptions, DeckPlayersAndSeedAreRead) {
    const ParsedOptions parsed =
        ParseClientOptions({"--local-match", "decks/12", "--players", "Ana, Beto ,Caio Prado", "--seed", "4294967295"});
    const auto* options = std::get_if<ClientOptions>(&parsed);
    ASSERT_NE(options, nullptr) << std::get<UsageError>(parsed).message;
    EXPECT_EQ(options->localMatchDeck, std::filesystem::path("decks/12"));
    EXPECT_EQ(options->localMatchPlayers, (std::vector<std::string>{"Ana", "Beto", "Caio Prado"}));
    EXPECT_EQ(options->seed, 4294967295u);

    const ParsedOptions alone = ParseClientOptions({"--local-match", "d", "--players", "Ana"});
    ASSERT_NE(std::get_if<ClientOptions>(&alone), nullptr);
    EXPECT_EQ(std::get<ClientOptions>(alone).localMatchPlayers, std::vector<std::string>{"Ana"});

    // As many as the players panel seats, and not one more (see BadValuesAreUsageErrors).
    const ParsedOptions full = ParseClientOptions({"--local-match", "d", "--players", "A,B,C,D"});
    ASSERT_NE(std::get_if<ClientOptions>(&full), nullptr);
    EXPECT_EQ(std::get<ClientOptions>(full).localMatchPlayers.size(), static_cast<std::size_t>(ChooseMode::kMaxPlayers));
}

TEST(LocalMatchOptions, BadValuesAreUsageErrors) {
    const OptionsTesting::UsageErrorCase cases[] = {
        {{"--local-match"}, "--local-match needs a deck file"},
        {{"--local-match", "d", "--players"}, "--players needs 1 to 4 names"},
        {{"--local-match", "d", "--players", "Ana,,Beto"}, "--players needs 1 to 4 names"},
        {{"--local-match", "d", "--players", "Ana, "}, "--players needs 1 to 4 names"},
        {{"--local-match", "d", "--players", "A,B,C,D,E"}, "--players needs 1 to 4 names separated by commas"},
        {{"--players", "Ana"}, "--players works only with --local-match"},
        {{"--local-match", "d", "--scene", "Gallery"}, "--local-match opens its own scene"},
        {{"--local-match", "d", "--gallery"}, "--local-match opens its own scene"},
        {{"--seed"}, "--seed needs a whole number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--seed", "4294967296"}, "--seed needs a whole number"},
    };
    OptionsTesting::ExpectUsageErrors(cases);
}

} // namespace
} // namespace Tavo::Ludara
