#include <gtest/gtest.h>

#include <string>

#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

TEST(LogSafeTextTest, BytesThatCouldBreakALogLineAreEscaped) {
    const struct {
        std::string text;
        std::string safe;
    } cases[] = {
        {"/decks/12", "/decks/12"},
        {"/a b", "/a%20b"},
        {"/x\r\n[info] GET / 200", "/x%0D%0A[info]%20GET%20/%20200"},
        {std::string("/a\0b", 4), "/a%00b"},
        {"/\t\x7f", "/%09%7F"},
        {"/%2e%2e/ç", "/%2e%2e/ç"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogSafeText(c.text), c.safe) << c.text;
}

} // namespace
} // namespace Tavo::Ludara::Server
