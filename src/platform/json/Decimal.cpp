#include "platform/json/Decimal.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Platform::Json {

// The arithmetic on mantissas, kept out of the header.
struct DecimalMath {
    using Mantissa = Decimal::Mantissa;

    static Mantissa Limit() {
        Mantissa limit = 1;
        for (int i = 0; i < Decimal::kMaxDigits; ++i) limit *= 10;
        return limit; // 10^38, exclusive bound of the magnitude
    }

    static bool Fits(Mantissa value) { return value < Limit() && value > -Limit(); }

    // `value` × 10^places, or none when it leaves the range.
    static std::optional<Mantissa> Shift(Mantissa value, int places) {
        for (int i = 0; i < places; ++i) {
            if (__builtin_mul_overflow(value, 10, &value) || !Fits(value)) return std::nullopt;
        }
        return value;
    }

    struct Aligned {
        Mantissa a;
        Mantissa b;
        int scale;
    };

    static Aligned Align(const Decimal& a, const Decimal& b) {
        const int scale = std::max(a.scale_, b.scale_);
        const auto left = Shift(a.mantissa_, scale - a.scale_);
        const auto right = Shift(b.mantissa_, scale - b.scale_);
        if (!left || !right) throw std::overflow_error("decimal overflow");
        return {*left, *right, scale};
    }

    static Mantissa Pow10(int exponent) {
        Mantissa value = 1;
        for (int i = 0; i < exponent; ++i) value *= 10;
        return value;
    }

    // Exact and without overflow: the whole parts first, then the fractions at a common scale
    // (a fraction has at most 28 digits, so it can always be aligned).
    static std::strong_ordering Compare(const Decimal& a, const Decimal& b) {
        const Mantissa unitA = Pow10(a.scale_);
        const Mantissa unitB = Pow10(b.scale_);
        const Mantissa wholeA = a.mantissa_ / unitA;
        const Mantissa wholeB = b.mantissa_ / unitB;
        if (wholeA != wholeB) return wholeA <=> wholeB;
        const int scale = std::max(a.scale_, b.scale_);
        return (a.mantissa_ % unitA) * Pow10(scale - a.scale_) <=> (b.mantissa_ % unitB) * Pow10(scale - b.scale_);
    }

    static Decimal Result(Mantissa mantissa, int scale) {
        const auto value = Decimal::Make(mantissa, scale);
        if (!value) throw std::overflow_error("decimal overflow");
        return *value;
    }
};

std::optional<Decimal> Decimal::Make(Mantissa mantissa, int scale) {
    if (!DecimalMath::Fits(mantissa) || scale < 0 || scale > kMaxScale) return std::nullopt;
    Decimal value;
    value.mantissa_ = mantissa;
    value.scale_ = scale;
    return value;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;
    Mantissa mantissa = 0;
    int digits = 0;
    int scale = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        anyDigit = true;
        if (mantissa != 0 || c != '0') ++digits;
        if (digits > kMaxDigits) return std::nullopt;
        mantissa = mantissa * 10 + (c - '0');
        if (inFraction) ++scale;
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        const bool expNegative = pos < text.size() && text[pos] == '-';
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
        if (pos == text.size()) return std::nullopt;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
            exponent = exponent * 10 + (text[pos] - '0');
            if (exponent > 100) return std::nullopt;
        }
        if (expNegative) exponent = -exponent;
    }
    if (pos != text.size()) return std::nullopt;
    scale -= exponent;
    if (scale < 0) {
        const auto shifted = DecimalMath::Shift(mantissa, -scale);
        if (!shifted) return std::nullopt;
        mantissa = *shifted;
        scale = 0;
    }
    return Make(negative ? -mantissa : mantissa, scale);
}

std::string Decimal::ToString() const {
    const bool negative = mantissa_ < 0;
    Mantissa magnitude = negative ? -mantissa_ : mantissa_;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale_ > 0) {
        const auto places = static_cast<std::size_t>(scale_);
        if (digits.size() <= places) digits.insert(0, places - digits.size() + 1, '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    // Through the text, so 0.1 becomes the double nearest to 0.1 (from_chars ignores the locale).
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<std::int64_t> Decimal::ToWhole() const {
    Mantissa value = mantissa_;
    for (int i = 0; i < scale_; ++i) {
        if (value % 10 != 0) return std::nullopt;
        value /= 10;
    }
    if (value > INT64_MAX || value < INT64_MIN) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const DecimalMath::Aligned v = DecimalMath::Align(a, b);
    return DecimalMath::Result(v.a + v.b, v.scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    const DecimalMath::Aligned v = DecimalMath::Align(a, b);
    return DecimalMath::Result(v.a - v.b, v.scale);
}

bool operator==(const Decimal& a, const Decimal& b) { return DecimalMath::Compare(a, b) == 0; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return DecimalMath::Compare(a, b); }

} // namespace Platform::Json
