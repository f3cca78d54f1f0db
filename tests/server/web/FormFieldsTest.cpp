// Form fields and query strings as browsers encode them.
#include <gtest/gtest.h>

#include "server/web/AccountPages.h"
#include "server/web/FormFields.h"

namespace Tavo::Ludara::Server {
namespace {

TEST(FormFieldsTest, FieldsAreFoundAndDecoded) {
    const std::string form = "c=abc&senha=dois+tr%C3%AAs&senha2=&x";
    EXPECT_EQ(FormField(form, "c"), "abc");
    EXPECT_EQ(FormField(form, "senha"), "dois três");
    EXPECT_EQ(FormField(form, "senha2"), "");
    EXPECT_EQ(FormField(form, "x"), std::nullopt);
    EXPECT_EQ(FormField(form, "nada"), std::nullopt);
    EXPECT_EQ(FormField("c=%zz", "c"), std::nullopt);
    EXPECT_EQ(FormField("c=%4", "c"), std::nullopt);
}

TEST(FormFieldsTest, PageTextsAreEscaped) {
    EXPECT_EQ(EscapeHtml("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
}

} // namespace
} // namespace Tavo::Ludara::Server
