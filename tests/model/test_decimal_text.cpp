// The portable conversions, which the browser's build uses, give exactly what <charconv> gives
// on the desktop: the same CSV bytes and the same values read from a field.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/decimal_text.h"

namespace {

using model::DecimalRead;

// Values where text conversion is most likely to differ: both zeros, the smallest subnormal and
// normal numbers, the largest double, the infinities, decimals just off a round value, and numbers
// around the switch between plain and exponent notation. The loop adds 300 powers of two, from
// 2^-1074 up to 2^1019 in steps of 7.
std::vector<double> edgeValues() {
    std::vector<double> values{0.0,
                               -0.0,
                               0.1,
                               0.06,
                               0.09999999999999999,
                               0.8000000000000003,
                               86.33504903859811,
                               100,
                               1e15,
                               1e16,
                               1e21,
                               1e22,
                               1e23,
                               123456789012345680000.0,
                               5e-324,
                               2.2250738585072014e-308,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               9007199254740993.0,
                               0.3,
                               2.0 / 3.0,
                               1e-5,
                               0.0001,
                               123.456};
    // Powers of two: below them the gap to the next double is half as wide.
    for (int e = -1074; e <= 1023; e += 7) values.push_back(std::ldexp(1.0, e));
    return values;
}

// Random doubles over the whole range, and the model's range of times and pressures.
std::vector<double> randomValues() {
    // The fixed seed makes the same values come back on every run, so a failure can be reproduced.
    std::mt19937_64 random(20261213);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns spread the values evenly over exponents rather than magnitudes,
        // which reaches subnormals and huge numbers. NaNs and infinities are dropped here.
        double v = std::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
    }
    std::uniform_real_distribution<double> pressures(0.0, 300.0);
    for (int i = 0; i < 200000; ++i) values.push_back(pressures(random));
    // These are products, each rounded once, while the next loop sums 0.002 repeatedly so rounding
    // error builds up in the last digits.
    for (int i = 0; i < 3000; ++i) values.push_back(i * 0.01);
    double t = 0;
    for (int i = 0; i < 3000; ++i, t += 0.002) values.push_back(t);  // times summed step by step
    return values;
}

// On a mismatch the failure message prints the value's bit pattern, which tells -0 from 0 and
// keeps every bit that decimal printing might lose.
TEST(DecimalText, ShortestTextIsTheStandardLibrarys) {
    for (const auto& set : {edgeValues(), randomValues()}) {
        for (const double v : set) {
            ASSERT_EQ(model::portable::shortestText(v), model::shortestText(v))
                << std::bit_cast<std::uint64_t>(v);
        }
    }
}

TEST(DecimalText, FixedTextIsTheStandardLibrarys) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> times(-100.0, 100.0);
    std::vector<double> values = edgeValues();
    for (int i = 0; i < 20000; ++i) values.push_back(times(random));
    for (const double v : values) {
        // Magnitudes of 1e300 and more are skipped, the infinities and the largest double among
        // them, so fixed text is compared only for values with at most about 300 digits before the
        // point.
        if (std::abs(v) >= 1e300) continue;
        // The counts run from no decimals at all up to 17.
        for (const int decimals : {0, 1, 2, 3, 5, 9, 17}) {
            ASSERT_EQ(model::portable::fixedText(v, decimals), model::fixedText(v, decimals))
                << std::bit_cast<std::uint64_t>(v) << " with " << decimals;
        }
    }
}

TEST(DecimalText, ReadingIsTheStandardLibrarys) {
    const std::vector<std::string> texts{"0",
                                         "-0",
                                         "0.1",
                                         "1.",
                                         "-12.5e3",
                                         "1e-5",
                                         "1E+5",
                                         "1e400",
                                         "-1e400",
                                         "1e-400",
                                         "0e-999",
                                         "1e-310",
                                         "2.4703282292062328e-324",
                                         "2.4703282292062327e-324",
                                         "1.7976931348623157e308",
                                         "1.7976931348623159e308",
                                         "",
                                         "-",
                                         ".",
                                         "1..2",
                                         "1e",
                                         "1e+",
                                         "+1",
                                         "1 ",
                                         "0x10",
                                         "12a",
                                         "0.30000000000000004"};
    for (const std::string& text : texts) {
        // Both readers get the same text, malformed inputs included (empty, a lone sign, a leading
        // plus, a trailing space, hexadecimal), so their statuses must agree on rejection as well
        // as on success.
        const DecimalRead expected = model::readDecimal(text);
        const DecimalRead portable = model::portable::readDecimal(text);
        EXPECT_EQ(portable.status, expected.status) << text;
        if (expected.status == DecimalRead::Status::Ok) {
            // Values are compared only for Ok reads, and bit for bit, so that -0 read as +0 or a
            // one-ulp difference would fail.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(portable.value),
                      std::bit_cast<std::uint64_t>(expected.value))
                << text;
        }
    }
    // Reading back each shortest text must give the value it came from. The == comparison here
    // cannot tell -0 from +0.
    for (const double v : randomValues()) {
        const std::string text = model::shortestText(v);
        ASSERT_EQ(model::portable::readDecimal(text).value, v) << text;
    }
}

}  // namespace
