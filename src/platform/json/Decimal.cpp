#include "platform/json/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Platform::Json {
namespace {

__extension__ typedef __int128 Wide;

Wide Pow10(int exponent) {
    Wide value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// Both values as mantissas of the larger scale; exact, since 18 + 18 digits fit in 128 bits.
struct Aligned {
    Wide a;
    Wide b;
    int scale;
};

Aligned Align(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.Scale(), b.Scale());
    return {Wide(a.Mantissa()) * Pow10(scale - a.Scale()), Wide(b.Mantissa()) * Pow10(scale - b.Scale()), scale};
}

Decimal Narrow(Wide mantissa, int scale) {
    // Drop trailing zeros only when the mantissa would not fit otherwise.
    while ((mantissa > INT64_MAX || mantissa < INT64_MIN) && scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    if (mantissa > INT64_MAX || mantissa < INT64_MIN) throw std::overflow_error("decimal overflow");
    return Decimal::FromParts(static_cast<std::int64_t>(mantissa), scale);
}

} // namespace

Decimal Decimal::FromParts(std::int64_t mantissa, int scale) {
    Decimal value;
    value.mantissa_ = mantissa;
    value.scale_ = std::clamp(scale, 0, kMaxScale);
    return value;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;
    Wide mantissa = 0;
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
        if (digits > 18) return std::nullopt;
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
    while (scale < 0) {
        mantissa *= 10;
        ++scale;
        if (mantissa > INT64_MAX) return std::nullopt;
    }
    if (scale > kMaxScale) return std::nullopt;
    if (negative) mantissa = -mantissa;
    return FromParts(static_cast<std::int64_t>(mantissa), scale);
}

std::string Decimal::ToString() const {
    const bool negative = mantissa_ < 0;
    // Through unsigned so that the most negative mantissa has a magnitude too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(mantissa_) : static_cast<std::uint64_t>(mantissa_);
    std::string digits = std::to_string(magnitude);
    if (scale_ > 0) {
        if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, static_cast<std::size_t>(scale_) - digits.size() + 1, '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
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

Decimal operator+(const Decimal& a, const Decimal& b) {
    const Aligned v = Align(a, b);
    return Narrow(v.a + v.b, v.scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    const Aligned v = Align(a, b);
    return Narrow(v.a - v.b, v.scale);
}

bool operator==(const Decimal& a, const Decimal& b) {
    const Aligned v = Align(a, b);
    return v.a == v.b;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const Aligned v = Align(a, b);
    return v.a <=> v.b;
}

} // namespace Platform::Json
