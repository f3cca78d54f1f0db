/*
 * Checks how request targets are made fit for one log line: first the escaping of single bytes,
 * then the cut at kMaxLoggedTarget with the original size appended.
 */
#include <gtest/gtest.h>

#include <string>

#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

// Percent signs and UTF-8 letters pass unchanged, so "%2e" is not escaped twice. The zero byte
// needs the explicit length 4, or the string would end at "/a".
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

// The cut falls between escapes: "/" and 66 escapes make 199 characters, and a 67th would pass
// 200. A query value is hidden first, so its length does not count toward the cut.
TEST(LogSafeTextTest, LongTargetsAreCutWithoutSplittingAnEscape) {
    const struct {
        std::string target;
        std::string safe;
    } cases[] = {
        {"/" + std::string(kMaxLoggedTarget - 1, 'a'), "/" + std::string(kMaxLoggedTarget - 1, 'a')},
        {"/" + std::string(8 * 1024, 'a'), "/" + std::string(kMaxLoggedTarget - 1, 'a') + "...(8193 bytes)"},
        // 199 escapes would take 597 characters: 66 of them fit.
        {"/" + std::string(kMaxLoggedTarget - 1, '\x01'), "/" + [] {
             std::string escapes;
             for (int i = 0; i < 66; ++i) escapes += "%01";
             return escapes;
         }() + "...(200 bytes)"},
        {"/a?c=" + std::string(8 * 1024, 's'), "/a?c=*...(8197 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogSafeTarget(c.target), c.safe) << c.target.substr(0, 40);
}

} // namespace
} // namespace Tavo::Ludara::Server
