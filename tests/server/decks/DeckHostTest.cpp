// The deck host on a real loopback port, asked with raw requests.
#include <gtest/gtest.h>

#include <string>

#include "server/decks/DeckHost.h"
#include "server/http/HttpService.h"
#include "server/support/LogCapture.h"
#include "server/support/RawHttp.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

using ServerTest::Send;

constexpr const char* kCatalogue =
    R"({"decks":[{"id":12,"name":"Cidades do Brasil","cardCount":5,"onlyVip":false}]})";

// Every byte value, NULs and line ends among them, so any text-mode mangling shows.
std::string AllByteValues() {
    std::string bytes;
    for (int round = 0; round < 3; ++round) {
        for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

class DeckHostTest : public ::testing::Test {
protected:
    DeckHostTest() {
        scratch_.Write("root/decks/info", kCatalogue);
        scratch_.Write("root/decks/12", AllByteValues());
        scratch_.Write("secret", "the secret outside");
        std::filesystem::create_symlink(scratch_.Path() / "secret", scratch_.Path() / "root/decks/13");
        std::string error;
        std::optional<ServedFolder> folder = ServedFolder::Open(scratch_.Path() / "root", error);
        DeckHost(std::move(*folder)).Mount(http_.Routes());
        if (!http_.Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
        http_.Start();
    }

    std::uint16_t Port() const { return http_.Port(); }

    TestSupport::ScratchFolder scratch_;
    ServerTest::LogCapture log_;
    HttpService http_;
};

TEST_F(DeckHostTest, ServesTheCatalogueAsJson) {
    const ServerTest::RawResponse response = Send(Port(), "GET", "/decks/info");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.headers.at("content-type"), "application/json");
    EXPECT_EQ(response.body, kCatalogue);
    EXPECT_TRUE(log_.Saw("GET /decks/info 200 " + std::to_string(std::string(kCatalogue).size())));
}

TEST_F(DeckHostTest, ServesADeckFileByteForByte) {
    const ServerTest::RawResponse response = Send(Port(), "GET", "/decks/12");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.headers.at("content-type"), "application/octet-stream");
    EXPECT_EQ(response.headers.at("content-length"), std::to_string(AllByteValues().size()));
    EXPECT_EQ(response.body, AllByteValues());
}

TEST_F(DeckHostTest, HeadGivesTheLengthWithoutTheBody) {
    const ServerTest::RawResponse response = Send(Port(), "HEAD", "/decks/12");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.headers.at("content-length"), std::to_string(AllByteValues().size()));
    EXPECT_EQ(response.headers.at("content-type"), "application/octet-stream");
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(response.trailing.empty());
    EXPECT_TRUE(log_.Saw("HEAD /decks/12 200 0"));
}

TEST_F(DeckHostTest, UnknownPathsAre404WithoutARefusal) {
    for (const char* target : {"/decks/99", "/decks", "/nothing/here"}) {
        EXPECT_EQ(Send(Port(), "GET", target).status, 404) << target;
        EXPECT_TRUE(log_.Saw(std::string("GET ") + target + " 404")) << target;
    }
    EXPECT_FALSE(log_.Saw("refused"));
}

TEST_F(DeckHostTest, TargetsLeavingTheFolderAreRefusedAndLogged) {
    const char* targets[] = {
        "/../secret",          "/decks/../../secret", "/%2e%2e/secret", "/decks/%2E%2E/%2e%2e/secret",
        "/decks%2f..%2f..%2fsecret", "//secret",      "/decks/13",      "/decks/12%00",
        "/..%5c..%5csecret",
    };
    for (const char* target : targets) {
        const ServerTest::RawResponse response = Send(Port(), "GET", target);
        EXPECT_EQ(response.status, 404) << target;
        EXPECT_EQ(response.body.find("secret"), std::string::npos) << target;
        // Once, in the request's own line.
        EXPECT_EQ(log_.LinesWith(target), 1u) << target;
        EXPECT_TRUE(log_.Saw(std::string("GET ") + target + " 404 10 ([DeckHost] refused: ")) << target;
    }
}

TEST_F(DeckHostTest, RangesAreNotServedTheWholeFileIs) {
    // Any number of ranges, overlapping or not, satisfiable or not: one copy of the file, 200.
    const std::string deck(32 * 1024, 'd');
    scratch_.Write("root/decks/20", deck);
    std::string many = "bytes=0-";
    for (int i = 1; i < 1300; ++i) many += ",0-";
    for (const std::string& range : {many, std::string("bytes=0-10"), std::string("bytes=0-1,5-9,100-200"),
                                     std::string("bytes=999999-")}) {
        const ServerTest::RawResponse response = ServerTest::SendRaw(
            Port(), "GET /decks/20 HTTP/1.1\r\nHost: a\r\nRange: " + range + "\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(response.status, 200) << range.substr(0, 30);
        EXPECT_EQ(response.body.size(), deck.size()) << range.substr(0, 30);
        EXPECT_EQ(response.headers.count("content-range"), 0u);
    }
}

TEST_F(DeckHostTest, OtherMethodsAreNotAllowed) {
    for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
        const ServerTest::RawResponse response = Send(Port(), method, "/decks/info");
        EXPECT_EQ(response.status, 405) << method;
        EXPECT_EQ(response.headers.at("allow"), "GET, HEAD") << method;
    }
    EXPECT_EQ(Send(Port(), "GET", "/decks/info").body, kCatalogue);
}

TEST(DeckHostCacheTest, ChangedAndRemovedFilesAreNoticed) {
    const TestSupport::ScratchFolder scratch;
    scratch.Write("decks/info", kCatalogue);
    std::string error;
    HttpService http;
    DeckHost(*ServedFolder::Open(scratch.Path(), error), FileCacheLimits{.recheck = std::chrono::milliseconds(0)})
        .Mount(http.Routes());
    ASSERT_TRUE(http.Bind("127.0.0.1", 0, error)) << error;
    http.Start();
    EXPECT_EQ(Send(http.Port(), "GET", "/decks/info").body, kCatalogue);
    scratch.Write("decks/info", R"({"decks":[]})");
    EXPECT_EQ(Send(http.Port(), "GET", "/decks/info").body, R"({"decks":[]})");
    std::filesystem::remove(scratch.Path() / "decks/info");
    EXPECT_EQ(Send(http.Port(), "GET", "/decks/info").status, 404);
}

} // namespace
} // namespace Tavo::Ludara::Server
