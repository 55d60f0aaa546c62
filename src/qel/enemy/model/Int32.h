#pragma once

#include <cstdint>

namespace qel::enemy::model {

// The rules count in 32-bit two's complement integers. Out-of-range character
// ranks must not turn an overflow into undefined behaviour, so the steps that
// can grow with the rank wrap around instead.
inline int wrapAdd(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline int wrapSub(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline int wrapMul(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Integer division truncating toward zero; the one quotient that does not fit
// (INT_MIN / -1) wraps like the other steps.
inline int wrapDiv(int a, int b)
{
    if (b == -1) return wrapSub(0, a);
    return a / b;
}

// A plain conversion toward zero. Beyond the int range it saturates, and NaN
// gives 0, where a bare cast would be undefined. A float converts to double
// exactly, so a single-precision step passed here is cut as it stands: keep
// such steps in float rather than widening them to get here.
inline int truncateToInt(double x)
{
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(x);
}

} // namespace qel::enemy::model
