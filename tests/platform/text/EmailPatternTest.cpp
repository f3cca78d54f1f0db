#include "platform/text/EmailPattern.h"

#include <ostream>

#include <gtest/gtest.h>

namespace Platform::Text {
namespace {

struct EmailCase {
    const char* text;
    bool matches;
};

void PrintTo(const EmailCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class EmailPatternTest : public testing::TestWithParam<EmailCase> {};

TEST_P(EmailPatternTest, JudgesTheWholeText) {
    EXPECT_EQ(EmailPattern::Matches(GetParam().text), GetParam().matches) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmailPatternTest,
    testing::Values(
        // Dots and hyphens in the local part, a three-letter final label.
        EmailCase{"joao.silva-neto@exemplo.com", true},
        EmailCase{"joao@exemplo.com.br", true}, EmailCase{"joao@exemplo.info", true},
        EmailCase{"joao@sub-dominio.exemplo.COM", true},
        EmailCase{"joao_1@ex_emplo.com", true},
        // Word characters of any script.
        EmailCase{"joão@exemplo.com", true}, EmailCase{"пользователь@пример.ru", true},
        // A final label of one to three digits.
        EmailCase{"joao@exemplo.123", true}, EmailCase{"joao@exemplo.1234", false},
        // The bracketed numeric form, and a closing bracket after an ordinary domain.
        EmailCase{"joao@[192.168.0.1]", true}, EmailCase{"joao@exemplo.com]", true},
        // No dot in the domain; final label too short or too long; not ASCII letters.
        EmailCase{"joao@localhost", false}, EmailCase{"joao@exemplo.c", false},
        EmailCase{"joao@exemplo.abcde", false}, EmailCase{"joao@exemplo.c0m", false},
        EmailCase{"joao@exemplo.cõm", false},
        // Characters outside the local part's set, a missing part, stray text around it.
        EmailCase{"joao+tag@exemplo.com", false}, EmailCase{"@exemplo.com", false},
        EmailCase{"joao@", false}, EmailCase{"", false},
        EmailCase{" joao@exemplo.com", false}, EmailCase{"joao@exemplo.com ", false},
        EmailCase{"joao@exemplo.com\n", false}, EmailCase{"jo@o@exemplo.com", false}));

} // namespace
} // namespace Platform::Text
