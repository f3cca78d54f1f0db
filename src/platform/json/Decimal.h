#pragma once
// An exact decimal number (energy balances, bonus tables, shares): a whole mantissa and a count
// of decimal places, so "1.50" read from JSON is written back as "1.50" and sums never drift the
// way binary floating point does. Holds up to 38 significant digits and 28 decimal places, which
// covers every value of the web API's own decimal type (29 digits, 28 places).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

class Decimal {
public:
    static constexpr int kMaxScale = 28;
    static constexpr int kMaxDigits = 38;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t whole) : mantissa_(whole) {} // NOLINT: a whole number is a decimal

    // A JSON number's text ("-12", "1.50", "2.5e3"); none when it is not a number or does not fit.
    static std::optional<Decimal> Parse(std::string_view text);

    // Plain notation, keeping the decimal places it was made with ("1.50", "-0.5", "3").
    std::string ToString() const;
    double ToDouble() const;
    // The value when it is a whole number that fits 64 bits ("7.00" gives 7; "7.5" none).
    std::optional<std::int64_t> ToWhole() const;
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
    __extension__ typedef __int128 Mantissa;

    static std::optional<Decimal> Make(Mantissa mantissa, int scale);
    friend struct DecimalMath;

    Mantissa mantissa_ = 0;
    int scale_ = 0;
};

} // namespace Platform::Json
