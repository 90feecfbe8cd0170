#pragma once
// The x87 extended format (64 significant bits) reproduced with an IEEE binary128 type, for the
// machines whose long double is binary128 (WebAssembly): a result computed in binary128 and
// rounded to 64 significant bits, to nearest with ties to even, is the extended result of the
// same operation, so the model computes there what it computes on a PC. Both formats have the
// same exponent range. A template, so that the x86 tests can run it on GCC's __float128.

#include <cmath>

namespace model::extended {

using Bits = unsigned __int128;

// std::bit_cast, which emscripten's C++ library lacks; both compilers have the builtin behind it.
template <typename To, typename From>
constexpr To bitCast(const From& from) {
    return __builtin_bit_cast(To, from);
}
constexpr int kDroppedBits = 112 - 63;  // of binary128's 112 fraction bits, x87 keeps 63
constexpr int kExponentBias = 16383;

// `v` rounded to the 64 significant bits of the extended format.
template <typename Wide>
constexpr Wide roundToExtended(Wide v) {
    static_assert(sizeof(Wide) == 16);
    const Bits bits = bitCast<Bits>(v);
    const Bits sign = bits & (Bits{1} << 127);
    const Bits magnitude = bits ^ sign;
    const int exponent = static_cast<int>(magnitude >> 112);
    // Infinities, NaNs and binary128's subnormals (far below the model's numbers) as they are.
    if (exponent == 0x7fff || exponent == 0) return v;
    const Bits dropped = magnitude & ((Bits{1} << kDroppedBits) - 1);
    const Bits half = Bits{1} << (kDroppedBits - 1);
    Bits kept = magnitude >> kDroppedBits;
    // A carry out of the fraction steps the exponent up, to infinity past the largest number.
    if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
    return bitCast<Wide>(sign | (kept << kDroppedBits));
}

// 2^k for the exponents of normal numbers.
template <typename Wide>
Wide powerOfTwo(int k) {
    return bitCast<Wide>(static_cast<Bits>(k + kExponentBias) << 112);
}

// e^x rounded to the extended format: computed in binary128 to about 110 bits (ln 2 as a sum
// of two doubles, a Taylor series on |r| ≤ ln 2 / 2), so that only a result within 2^-45 of an
// extended ulp of a rounding tie could round otherwise than e^x itself.
template <typename Wide>
Wide exp(Wide x) {
    if (x != x) return x;
    if (x > Wide(11357)) return Wide(INFINITY);  // beyond the largest extended number
    if (x < Wide(-11500)) return Wide(0);        // below the smallest one
    const Wide ln2 = Wide(0.6931471805599453) + Wide(2.3190468138462996e-17);
    const int k = static_cast<int>(std::lround(static_cast<double>(x) * 1.4426950408889634));
    const Wide r = x - Wide(k) * ln2;
    Wide sum = 1;
    Wide term = 1;
    for (int n = 1; n < 60; ++n) {
        term = term * r / Wide(n);
        const Wide before = sum;
        sum = sum + term;
        if (sum == before) break;
    }
    // 2^k in two steps where one would leave the normal range.
    const int first = k / 2;
    return roundToExtended(sum * powerOfTwo<Wide>(first) * powerOfTwo<Wide>(k - first));
}

}  // namespace model::extended
