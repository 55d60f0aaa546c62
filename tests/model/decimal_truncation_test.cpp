#include "qel/enemy/model/DecimalTruncation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace qel::enemy::model {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(DecimalTruncation, Cases)
{
    struct Case {
        double x;
        int expected;
    };
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {2.9999, 2},
        {-2.9999, -2},
        {static_cast<double>(8.4f * 25.0f), 210},        // 209.9999847412109375
        {static_cast<double>(-(8.4f * 25.0f)), -210},
        {254.99998, 255},                                // 7 digits: 255.0000
        {254.9999, 254},
        {0.99999996, 1},                                 // rounds up to 1.000000
        {0.99999995, 0},                                 // just below the tie as a double
        {0.9999999, 0},
        {0.49999999, 0},
        {1234567.5, 1234568},                            // tie, odd last digit: up
        {1234568.5, 1234568},                            // tie, even last digit: stays
        {-1234567.5, -1234568},
        {12345675.0, 12345680},                          // tie at the tens
        {12345685.0, 12345680},
        {12345684.9, 12345680},
        {123456789.0, 123456800},
        {2147483000.0, 2147483000},
        {2147483647.0, kMax},                            // 2.147484e9 is beyond int
        {-2147483648.0, kMin},
        {3.0e9, kMax},
        {-3.0e9, kMin},
        {1.0e300, kMax},
        {-1.0e300, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalTruncate(c.x), c.expected) << "x = " << c.x;
    }
}

// Reference: the C library prints the exact binary value rounded to seven
// significant digits, half to even; the integer part is read off the text.
int viaPrintf(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6e", x);
    const std::string s(text);
    const bool negative = s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::string digits = s.substr(start, 1);
    digits.append(s, start + 2, 6);
    const int exponent = std::atoi(s.c_str() + s.find('e') + 1);
    if (exponent < 0) return 0;
    if (exponent >= 12) return negative ? kMin : kMax;
    while (static_cast<int>(digits.size()) < exponent + 1) digits += '0';
    const long long whole = std::stoll(digits.substr(0, static_cast<std::size_t>(exponent) + 1));
    const long long value = negative ? -whole : whole;
    if (value > kMax) return kMax;
    if (value < kMin) return kMin;
    return static_cast<int>(value);
}

TEST(DecimalTruncation, AgreesWithExactDecimalRoundingOnManyValues)
{
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> exponent(-2.0, 9.6);
    std::uniform_int_distribution<int> sign(0, 1);
    for (int i = 0; i < 200000; ++i) {
        double x = std::pow(10.0, exponent(random));
        if (sign(random) != 0) x = -x;
        ASSERT_EQ(decimalTruncate(x), viaPrintf(x)) << "x = " << x;
    }
    // Ties at the seventh digit: halves above a seven-digit integer, and
    // eight- to ten-digit integers that end in 5, 50 or 500.
    for (int i = 0; i < 20000; ++i) {
        const double half = std::uniform_int_distribution<int>(1000000, 9999999)(random) + 0.5;
        ASSERT_EQ(decimalTruncate(half), viaPrintf(half)) << "x = " << half;
        ASSERT_EQ(decimalTruncate(-half), viaPrintf(-half)) << "x = " << -half;
        const long long base = std::uniform_int_distribution<long long>(1000000, 4294967)(random);
        for (long long scale : {10LL, 100LL, 1000LL}) {
            const double tie = static_cast<double>(base * scale + scale / 2);
            ASSERT_EQ(decimalTruncate(tie), viaPrintf(tie)) << "x = " << tie;
        }
    }
    // The singles right around each whole number are where the seventh
    // digit decides between n - 1 and n.
    for (int n = -300; n <= 300; ++n) {
        float below = static_cast<float>(n);
        float above = below;
        for (int step = 0; step < 64; ++step) {
            below = std::nextafter(below, -1000.0f);
            above = std::nextafter(above, 1000.0f);
            ASSERT_EQ(decimalTruncate(below), viaPrintf(below)) << "x = " << below;
            ASSERT_EQ(decimalTruncate(above), viaPrintf(above)) << "x = " << above;
        }
    }
}

} // namespace
} // namespace qel::enemy::model
