/*
 * Checks how command-line arguments become the server's settings, or a message that says what is
 * wrong with them. A parse gives one of two results, ServerOptions or ServerUsageError, so a test
 * first asks which one it holds and then reads it. Each parse starts from the defaults and no
 * state is shared, so the tests can run in any order. Together they fix the defaults, the two ways
 * to write a value, the accepted ranges and the layout of the usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "server/app/ServerOptions.h"

namespace Tavo::Ludara::Server {
namespace {

// Taking a vector lets a test write its arguments as a braced list. The list starts at the first
// option, without the program's name: a bare word such as decks counts as a mistake.
ParsedServerOptions Parse(const std::vector<std::string_view>& args) { return ParseServerOptions(args); }

TEST(ServerOptionsTest, DefaultsServeDecksOnTheClientsDefaultAddress) {
    // An empty command line must be valid. If it were a usage error, std::get would throw and fail
    // the test.
    const ServerOptions options = std::get<ServerOptions>(Parse({}));
    EXPECT_EQ(options.http.host, "127.0.0.1");
    EXPECT_EQ(options.http.port, 8080);
    EXPECT_EQ(options.decksFolder, "decks");
    EXPECT_FALSE(options.logFile);
    EXPECT_FALSE(options.showHelp);
    EXPECT_EQ(options.game.host, "127.0.0.1");
    EXPECT_EQ(options.game.port, 9933);
    EXPECT_EQ(options.maxSessions, 50000u);
}

TEST(ServerOptionsTest, TheGameServerTakesItsAddressAndSessionCap) {
    // Port 0 is accepted for an address to listen on, unlike in --public-game, and both ways to
    // give a value may be mixed in one command line.
    const auto parsed = Parse({"--game", "0.0.0.0:0", "--max-sessions=12"});
    // The text after << is evaluated only when the assertion fails, which is when the result does
    // hold a ServerUsageError; reading it at another time would throw.
    ASSERT_TRUE(std::holds_alternative<ServerOptions>(parsed)) << std::get<ServerUsageError>(parsed).message;
    const auto& options = std::get<ServerOptions>(parsed);
    EXPECT_EQ(options.game.host, "0.0.0.0");
    EXPECT_EQ(options.game.port, 0);
    EXPECT_EQ(options.maxSessions, 12u);
}

TEST(ServerOptionsTest, OptionsTakeTheirValuesSeparateOrAfterAnEqualsSign) {
    // A row also lists the values of options it leaves out, so the defaults are checked to survive
    // beside the given ones. The brackets of an IPv6 host are removed, 65535 is the highest port,
    // and of a repeated option the last one counts: port 81, not 80.
    const struct {
        std::vector<std::string_view> args;
        std::string host;
        std::uint16_t port;
        std::string decks;
        std::string log;
    } cases[] = {
        {{"--http", "127.0.0.1:0", "--decks", "/srv/decks"}, "127.0.0.1", 0, "/srv/decks", ""},
        {{"--http=0.0.0.0:9000", "--decks=out"}, "0.0.0.0", 9000, "out", ""},
        {{"--http", "[::1]:65535", "--log", "server.log"}, "::1", 65535, "decks", "server.log"},
        {{"--http", "localhost:80", "--http", "127.0.0.1:81"}, "127.0.0.1", 81, "decks", ""},
    };
    for (const auto& c : cases) {
        const ParsedServerOptions parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<ServerOptions>(parsed)) << std::get<ServerUsageError>(parsed).message;
        // A reference into parsed, valid only as long as parsed lives.
        const ServerOptions& options = std::get<ServerOptions>(parsed);
        EXPECT_EQ(options.http.host, c.host);
        EXPECT_EQ(options.http.port, c.port);
        EXPECT_EQ(options.decksFolder, c.decks);
        // A row without a log file holds an empty string, which is also what an unset logFile is
        // read as here.
        EXPECT_EQ(options.logFile.value_or(""), c.log);
    }
}

TEST(ServerOptionsTest, TheWebApisOptions) {
    const ParsedServerOptions parsed =
        Parse({"--data", "/srv/ludara", "--public-url", "https://ludara.example", "--public-game", "ludara.example:9933",
               "--smtp", "smtp://mail:25", "--smtp-from", "nao-responda@ludara.example", "--session-days", "7",
               "--hash-memory", "1024", "--log-max-bytes", "0", "--bot-wait", "0"});
    ASSERT_TRUE(std::holds_alternative<ServerOptions>(parsed)) << std::get<ServerUsageError>(parsed).message;
    const ServerOptions& options = std::get<ServerOptions>(parsed);
    EXPECT_EQ(options.accounts.dataFolder, "/srv/ludara");
    // The argument has no closing slash and the stored URL has one, so code that appends a path
    // can rely on it.
    EXPECT_EQ(options.accounts.publicUrl, "https://ludara.example/");
    ASSERT_TRUE(options.publicGame);
    EXPECT_EQ(options.publicGame->host, "ludara.example");
    EXPECT_EQ(options.publicGame->port, 9933);
    EXPECT_EQ(options.accounts.smtpUrl, "smtp://mail:25");
    EXPECT_EQ(options.accounts.smtpFrom, "nao-responda@ludara.example");
    EXPECT_EQ(options.accounts.sessionDays, 7);
    EXPECT_EQ(options.accounts.hashMemoryKib, 1024u);
    // Zero is a valid value for --log-max-bytes and --bot-wait, while --session-days and
    // --max-sessions refuse it.
    EXPECT_EQ(options.logMaxBytes, 0u);
    EXPECT_EQ(options.botWaitSeconds, 0);
    // The defaults need a parse of their own, as the one above overrides them: 20 seconds of
    // waiting and a log of 52,428,800 bytes.
    EXPECT_EQ(std::get<ServerOptions>(Parse({})).botWaitSeconds, 20);
    EXPECT_EQ(std::get<ServerOptions>(Parse({})).logMaxBytes, 50u * 1024 * 1024);
    EXPECT_EQ(std::get<ServerOptions>(Parse({})).accounts.dataFolder, DefaultDataFolder());
}

TEST(ServerOptionsTest, TheMatchsNumbersDefaultToTheProductionValuesAndTakeTheirOptions) {
    // Copied by value, because the result of Parse is a temporary that ends with this statement.
    const RefereeOptions defaults = std::get<ServerOptions>(Parse({})).referee;
    EXPECT_EQ(defaults.maxPoints, 3);
    EXPECT_EQ(defaults.turnSeconds, 30);
    EXPECT_EQ(defaults.reconnectWindow, std::chrono::seconds(60));
    EXPECT_EQ(defaults.roundStartDelay, std::chrono::milliseconds(5000));

    // The reconnect time is given in seconds and the round start in milliseconds. A round may
    // start at once, with 0, but a turn or a reconnect window of 0 is a mistake.
    const ParsedServerOptions parsed =
        Parse({"--max-points", "1", "--turn-seconds=2", "--reconnect-seconds", "3", "--round-start-ms", "0"});
    ASSERT_TRUE(std::holds_alternative<ServerOptions>(parsed)) << std::get<ServerUsageError>(parsed).message;
    const RefereeOptions& referee = std::get<ServerOptions>(parsed).referee;
    EXPECT_EQ(referee.maxPoints, 1);
    EXPECT_EQ(referee.turnSeconds, 2);
    EXPECT_EQ(referee.reconnectWindow, std::chrono::seconds(3));
    EXPECT_EQ(referee.roundStartDelay, std::chrono::milliseconds(0));
}

// Each row is one wrong command line and a piece of text its message must contain: the option, or
// the value as typed. Several rows sit right at a limit, such as port 65536, one above the
// highest. A number must be a number to its end, so 80x, 2.5 and 50MB fail. An IPv6 host without
// brackets is refused, as its last colon does not clearly begin the port.
TEST(ServerOptionsTest, MistakesAreUsageErrorsThatSayWhatIsWrong) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view mentions;
    } cases[] = {
        {{"--port", "80"}, "--port"},
        {{"decks"}, "decks"},
        {{"--http"}, "--http"},
        {{"--decks"}, "--decks"},
        {{"--decks="}, "--decks"},
        {{"--http", "8080"}, "8080"},
        {{"--http", "127.0.0.1:"}, "127.0.0.1:"},
        {{"--http", ":8080"}, ":8080"},
        {{"--http", "127.0.0.1:65536"}, "65536"},
        {{"--http", "127.0.0.1:-1"}, "-1"},
        {{"--http", "127.0.0.1:80x"}, "80x"},
        {{"--http", "::1:8080"}, "::1:8080"},
        {{"--help=yes"}, "--help"},
        {{"--public-game", "host:0"}, "host:0"},
        {{"--public-url", "ftp://x/"}, "ftp://x/"},
        {{"--session-days", "0"}, "--session-days"},
        {{"--hash-memory", "8"}, "--hash-memory"},
        {{"--smtp", ""}, "--smtp"},
        {{"--game", "9933"}, "9933"},
        {{"--max-sessions", "0"}, "--max-sessions"},
        {{"--max-sessions", "many"}, "many"},
        {{"--log-max-bytes", "50MB"}, "50MB"},
        {{"--log-max-bytes", "-1"}, "--log-max-bytes"},
        {{"--max-points", "0"}, "--max-points"},
        {{"--max-points", "100"}, "--max-points"},
        {{"--turn-seconds", "0"}, "--turn-seconds"},
        {{"--turn-seconds", "2.5"}, "--turn-seconds"},
        {{"--reconnect-seconds", "0"}, "--reconnect-seconds"},
        {{"--round-start-ms", "-5"}, "--round-start-ms"},
        {{"--round-start-ms", "60001"}, "--round-start-ms"},
        {{"--bot-wait", "-5"}, "--bot-wait"},
        {{"--bot-wait", "3601"}, "--bot-wait"},
    };
    for (const auto& c : cases) {
        const ParsedServerOptions parsed = Parse(c.args);
        // The failure text names the first argument, so a row needs at least one.
        ASSERT_TRUE(std::holds_alternative<ServerUsageError>(parsed)) << c.args.front();
        EXPECT_NE(std::get<ServerUsageError>(parsed).message.find(c.mentions), std::string::npos)
            << std::get<ServerUsageError>(parsed).message;
    }
}

TEST(ServerOptionsTest, UsageStartsWithTheUsageLineAndExplainsEachOption) {
    const std::string usage = ServerUsage();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this line. A new option placed in this part of the line changes
    // the expected text too.
    EXPECT_EQ(usage.rfind("usage: ludara-server [--http HOST:PORT] [--decks DIR] [--game HOST:PORT] [--max-sessions N] [--log FILE] [--log-max-bytes N] [--data DIR]", 0), 0u)
        << usage;
    // Seven spaces put the second form right under the text that follows "usage: ".
    EXPECT_NE(usage.find("\n       ludara-server account add NICK EMAIL"), std::string::npos);
    // The line break and two spaces in front, with the space behind, match only a line that
    // explains the option; its mention in the usage line would not do.
    for (const char* line : {"\n  --http HOST:PORT ", "\n  --decks DIR ", "\n  --game HOST:PORT ", "\n  --max-sessions N ",
                             "\n  --log FILE ", "\n  --log-max-bytes N ", "\n  --data DIR ",
                             "\n  --public-url URL ", "\n  --public-game HOST:PORT ", "\n  --smtp URL ", "\n  --max-points N ",
                             "\n  --turn-seconds N ", "\n  --reconnect-seconds N ", "\n  --round-start-ms N ",
                             "\n  --help "}) {
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
}

} // namespace
} // namespace Tavo::Ludara::Server
