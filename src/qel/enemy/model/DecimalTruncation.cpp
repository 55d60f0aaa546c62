#include "qel/enemy/model/DecimalTruncation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qel::enemy::model {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::array<std::uint64_t, 11> kPowersOfTen{
    1ULL,          10ULL,          100ULL,           1000ULL,
    10000ULL,      100000ULL,      1000000ULL,       10000000ULL,
    100000000ULL,  1000000000ULL,  10000000000ULL};

static_assert(kDecimalTruncationDigits == 7, "the exponent ranges below assume seven digits");

} // namespace

// Works on the exact binary value with integer arithmetic, so neither the
// C library's formatting nor the current rounding mode can change a result.
int decimalTruncate(double x)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    if (std::isnan(x)) return 0;
    const bool negative = std::signbit(x);
    const double magnitude = std::fabs(x);
    // From 2^32 on no rounding can bring the value back into range.
    if (magnitude >= 4294967296.0) return negative ? kMin : kMax;
    // Below one half, seven significant digits can never round up to 1.
    if (magnitude < 0.5) return 0;

    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent); // in [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent; // magnitude == mantissa / 2^shift, shift in [21, 53]

    // Decimal exponent: 10^d <= magnitude < 10^(d+1), d in [-1, 9].
    int decimalExponent = -1;
    while (decimalExponent < 9
           && magnitude >= static_cast<double>(kPowersOfTen[static_cast<std::size_t>(decimalExponent + 1)])) {
        ++decimalExponent;
    }
    // Keeping P digits means rounding to a multiple of 10^-(P-1-d).
    const int scale = kDecimalTruncationDigits - 1 - decimalExponent; // in [-3, 7]

    Wide numerator = mantissa;
    Wide denominator = Wide{1} << shift;
    if (scale >= 0) {
        numerator *= kPowersOfTen[static_cast<std::size_t>(scale)];
    } else {
        denominator *= kPowersOfTen[static_cast<std::size_t>(-scale)];
    }
    Wide rounded = numerator / denominator;
    const Wide remainder = numerator % denominator;
    if (2 * remainder > denominator || (2 * remainder == denominator && (rounded & 1) != 0)) {
        ++rounded;
    }

    std::uint64_t whole = 0;
    if (scale >= 0) {
        whole = static_cast<std::uint64_t>(rounded / kPowersOfTen[static_cast<std::size_t>(scale)]);
    } else {
        whole = static_cast<std::uint64_t>(rounded * kPowersOfTen[static_cast<std::size_t>(-scale)]);
    }
    if (negative) {
        return whole >= std::uint64_t{1} << 31 ? kMin : -static_cast<int>(whole);
    }
    return whole > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<int>(whole);
}

} // namespace qel::enemy::model
