#include <gtest/gtest.h>

#include "server/decks/ContentType.h"

namespace Tavo::Ludara::Server {
namespace {

TEST(ContentTypeTest, CatalogueIsJsonDecksAndUnknownFilesAreBytes) {
    const struct {
        const char* path;
        const char* type;
    } cases[] = {
        {"decks/info", "application/json"},
        {"decks/12", "application/octet-stream"},
        {"info", "application/octet-stream"},
        {"other/decks/info", "application/octet-stream"},
        {"avatar/Photo01.JPG", "image/jpeg"},
        {"avatar/Clan00.png", "image/png"},
        {"fixtures/catalogue.json", "application/json"},
        {"v1.2/deck", "application/octet-stream"},
        {"deck.bin", "application/octet-stream"},
    };
    for (const auto& c : cases) EXPECT_EQ(ContentTypeFor(c.path), c.type) << c.path;
}

} // namespace
} // namespace Tavo::Ludara::Server
