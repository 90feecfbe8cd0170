// The extended format reproduced in binary128 (the web page's long double), here on GCC's
// __float128 against the x87 unit itself: the four operations round exactly as the x87 does,
// the constants are the same numbers, e^x is within one extended ulp and nearly always equal.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "model/extended_emulation.h"

#if defined(__SIZEOF_FLOAT128__) && LDBL_MANT_DIG == 64

namespace {

using Wide = __float128;
using model::extended::roundToExtended;

// The emulated result, which has 64 significant bits, as the x87 number it must equal.
long double asExtended(Wide v) { return static_cast<long double>(v); }

// Extended numbers across the model's range and beyond: products and quotients of doubles, so
// that all 64 bits are in use.
std::vector<long double> extendedNumbers() {
    std::mt19937_64 random(33);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::vector<long double> values;
    for (int i = 0; i < 20000; ++i) {
        const long double a = std::ldexp(mantissa(random), exponent(random));
        const long double b = mantissa(random) + 1.5;
        values.push_back(i % 2 ? a * static_cast<long double>(b) : a / b);
    }
    return values;
}

TEST(ExtendedEmulation, OperationsRoundAsTheX87) {
    const std::vector<long double> values = extendedNumbers();
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const long double a = values[i];
        const long double b = values[i + 1];
        const Wide wa = a;
        const Wide wb = b;
        ASSERT_EQ(asExtended(roundToExtended(wa + wb)), a + b) << i;
        ASSERT_EQ(asExtended(roundToExtended(wa - wb)), a - b) << i;
        ASSERT_EQ(asExtended(roundToExtended(wa * wb)), a * b) << i;
        ASSERT_EQ(asExtended(roundToExtended(wa / wb)), a / b) << i;
    }
}

// Ties go to the even neighbour; a carry steps the exponent; beyond the largest number is
// infinity.
TEST(ExtendedEmulation, RoundingEdges) {
    const Wide one = 1;
    const Wide ulp = std::ldexp(1.0, -63);  // of numbers in [1, 2)
    EXPECT_EQ(asExtended(roundToExtended(one + ulp / 2)), 1.0L);
    EXPECT_EQ(asExtended(roundToExtended(one + ulp + ulp / 2)), 1.0L + 2 * std::ldexp(1.0L, -63));
    EXPECT_EQ(asExtended(roundToExtended(Wide(2) - ulp / 4)), 2.0L);
    EXPECT_EQ(asExtended(roundToExtended(-(one + ulp / 2 + ulp / 8))),
              -(1.0L + std::ldexp(1.0L, -63)));
    const Wide largest = LDBL_MAX;
    EXPECT_EQ(asExtended(roundToExtended(largest + largest * std::ldexp(1.0, -70))), LDBL_MAX);
    EXPECT_TRUE(std::isinf(asExtended(roundToExtended(largest + largest * std::ldexp(1.0, -64)))));
}

// The model's constants, read in binary128 and rounded, are the x87's readings of them.
TEST(ExtendedEmulation, Constants) {
    EXPECT_EQ(asExtended(roundToExtended(Wide(12) / Wide(100))), 0.12L);
    EXPECT_EQ(asExtended(roundToExtended(Wide(144) / Wide(10000))), 0.0144L);
}

// e^x over the arguments the model meets (−t/(X·C) and t/(X·C)) and the whole range. The x87's
// own e^x (glibc's, on the processor's 2^x − 1) is within one ulp of the true value, not always
// the nearest extended number; so is this one, which is nearly always the nearest.
TEST(ExtendedEmulation, ExpWithinOneUlp) {
    std::mt19937_64 random(5);
    std::vector<long double> arguments;
    arguments.reserve(22000);
    std::uniform_real_distribution<double> model(-60.0, 60.0);
    std::uniform_real_distribution<double> wide(-11350.0, 11350.0);
    for (int i = 0; i < 20000; ++i) arguments.push_back(model(random) / 1.7L);
    for (int i = 0; i < 2000; ++i) arguments.push_back(wide(random));
    int equal = 0;
    for (const long double x : arguments) {
        const long double expected = std::exp(x);
        const long double got = asExtended(model::extended::exp(Wide(x)));
        if (got == expected) {
            ++equal;
            continue;
        }
        ASSERT_TRUE(got == std::nextafter(expected, INFINITY) ||
                    got == std::nextafter(expected, -INFINITY))
            << static_cast<double>(x);
    }
    std::printf("e^x equal to the x87's for %d of %zu arguments, one ulp off for the rest\n", equal,
                arguments.size());
    EXPECT_TRUE(std::isinf(asExtended(model::extended::exp(Wide(11400)))));
    EXPECT_EQ(asExtended(model::extended::exp(Wide(-12000))), 0.0L);
    EXPECT_EQ(asExtended(model::extended::exp(Wide(0))), 1.0L);
}

}  // namespace

#endif
