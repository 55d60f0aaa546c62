#pragma once

namespace qel::enemy::model {

// Significant decimal digits kept before a fraction is dropped. Seven digits
// make every value of the game's tables equal exact decimal arithmetic on the
// published coefficients (8.4f * 25 is 209.99998…, which the rules mean as 210).
inline constexpr int kDecimalTruncationDigits = 7;

// The rules' "decimal truncation": the exact decimal value of x, rounded half
// to even to kDecimalTruncationDigits significant digits, then truncated
// toward zero. Results beyond the int range saturate.
int decimalTruncate(double x);

} // namespace qel::enemy::model
