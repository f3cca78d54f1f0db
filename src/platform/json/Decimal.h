#pragma once
// An exact decimal number (energy balances, bonus tables): a whole mantissa and a count of
// decimal places, so "1.50" read from JSON is written back as "1.50" and sums never drift the
// way binary floating point does. Up to 18 significant digits and 18 decimal places.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t whole) : mantissa_(whole) {} // NOLINT: a whole number is a decimal
    // mantissa × 10^-scale; scale is clamped to 0…kMaxScale.
    static Decimal FromParts(std::int64_t mantissa, int scale);

    // A JSON number's text ("-12", "1.50", "2.5e3"); none when it is not a number or does not fit.
    static std::optional<Decimal> Parse(std::string_view text);

    // Plain notation, keeping the decimal places it was made with ("1.50", "-0.5", "3").
    std::string ToString() const;
    double ToDouble() const;

    std::int64_t Mantissa() const { return mantissa_; }
    int Scale() const { return scale_; }

    // Exact; throws std::overflow_error when the result does not fit.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    // By value: 1.5 == 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    std::int64_t mantissa_ = 0;
    int scale_ = 0;
};

} // namespace Platform::Json
