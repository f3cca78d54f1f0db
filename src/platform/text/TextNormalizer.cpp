#include "platform/text/TextNormalizer.h"

#include <stdexcept>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include "platform/text/IcuText.h"

namespace Platform::Text {

namespace {

void ThrowOnFailure(UErrorCode status, const char* step) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("TextNormalizer: ") + step + " failed: " +
                                 u_errorName(status));
    }
}

icu::UnicodeString WithoutNonSpacingMarks(const icu::UnicodeString& text) {
    icu::UnicodeString kept;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) {
            kept.append(c);
        }
        i += U16_LENGTH(c);
    }
    return kept;
}

} // namespace

std::string TextNormalizer::RemoveDiacritics(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    ThrowOnFailure(status, "loading the normalisation data");

    const icu::UnicodeString decomposed = nfd->normalize(Detail::ToIcu(text), status);
    ThrowOnFailure(status, "NFD");
    const icu::UnicodeString composed = nfc->normalize(WithoutNonSpacingMarks(decomposed), status);
    ThrowOnFailure(status, "NFC");
    return Detail::ToUtf8(composed);
}

std::string TextNormalizer::ToUpper(std::string_view text) {
    icu::UnicodeString upper = Detail::ToIcu(text);
    upper.toUpper(icu::Locale("pt", "BR"));
    return Detail::ToUtf8(upper);
}

} // namespace Platform::Text
