#include "platform/text/EmailPattern.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/regex.h>

#include "platform/text/IcuText.h"

namespace Platform::Text {

namespace {

// Compiled once; an ICU pattern is immutable and may hand out matchers on any thread.
const icu::RegexPattern& CompiledPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
            Detail::ToIcu(EmailPattern::kPattern), 0, where, status));
        if (U_FAILURE(status)) {
            throw std::logic_error(std::string("EmailPattern: the pattern does not compile: ") +
                                   u_errorName(status));
        }
        return compiled;
    }();
    return *pattern;
}

} // namespace

bool EmailPattern::Matches(std::string_view text) {
    const icu::UnicodeString subject = Detail::ToIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(CompiledPattern().matcher(subject, status));
    if (U_FAILURE(status)) {
        return false;
    }
    // matches() must cover the whole input, unlike find() with "$", which would also accept a
    // line break after the address.
    const bool whole = matcher->matches(status);
    return U_SUCCESS(status) && whole;
}

} // namespace Platform::Text
