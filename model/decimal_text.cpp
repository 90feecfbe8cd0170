#include "model/decimal_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#if !defined(__EMSCRIPTEN__)
#include <charconv>
#include <iterator>
#include <system_error>
#endif

namespace model {

namespace portable {

namespace {

constexpr int kMostDigits = 17;  // enough for every double to read back

// The significant digits (no point) and the decimal exponent of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// `value` (finite, positive) correctly rounded to `count` significant digits.
Digits rounded(double value, int count) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, value);
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    Digits result;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') result.digits += text[i];
    }
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

double valueOf(const Digits& d) {
    const std::string text =
        d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
    return std::strtod(text.c_str(), nullptr);
}

// The next decimal of the same number of digits upwards.
Digits nextUp(Digits d) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
    } else {
        ++d.digits[i - 1];
    }
    return d;
}

// The fewest digits that read back as `value`, the nearest of them. Between a power of two and
// the double below it the gap is half as wide as above, so the nearest decimal may miss while
// the one above it still reads back.
Digits shortestDigits(double value) {
    for (int count = 1; count < kMostDigits; ++count) {
        Digits nearest = rounded(value, count);
        if (valueOf(nearest) == value) return nearest;
        Digits above = nextUp(nearest);
        if (valueOf(above) == value) return above;
    }
    return rounded(value, kMostDigits);
}

std::string withoutTrailingZeros(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

// Appended piece by piece: gcc's optimiser warns falsely of overlapping copies in
// "0." + std::string(...).
std::string fixedForm(const Digits& d) {
    const int count = static_cast<int>(d.digits.size());
    const int point = d.exponent + 1;  // digits before the decimal point
    std::string text;
    if (point >= count) {
        text.append(d.digits).append(static_cast<std::size_t>(point - count), '0');
    } else if (point > 0) {
        const auto whole = static_cast<std::size_t>(point);
        text.append(d.digits, 0, whole).append(1, '.').append(d.digits, whole);
    } else {
        text.append("0.").append(static_cast<std::size_t>(-point), '0').append(d.digits);
    }
    return text;
}

std::string scientificForm(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

}  // namespace

std::string shortestText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    Digits d = shortestDigits(std::abs(value));
    d.digits = withoutTrailingZeros(d.digits);
    std::string fixed = fixedForm(d);
    const std::string scientific = scientificForm(d);
    if (fixed.size() > scientific.size()) return sign + scientific;
    // A whole number written in full is written with its exact digits, not the shortest ones
    // padded with zeros: 123456789012345683968, not 123456789012345680000.
    if (d.exponent >= static_cast<int>(d.digits.size()) - 1) fixed = fixedText(std::abs(value), 0);
    return sign + fixed;
}

std::string fixedText(double value, int decimals) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return std::signbit(value) ? "-inf" : "inf";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

DecimalRead readDecimal(std::string_view text) {
    // Only the plain form is taken: strtod alone would also read spaces, hexadecimal and "inf".
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digitsStart = i;
    bool nonZero = false;
    std::size_t digits = 0;
    for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'); ++i) {
        if (text[i] == '.') continue;
        ++digits;
        nonZero = nonZero || text[i] != '0';
    }
    const std::string_view significand = text.substr(digitsStart, i - digitsStart);
    if (digits == 0 || significand.find('.') != significand.rfind('.')) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j > exponentStart) i = j;  // a bare 'e' is not part of the number
    }
    if (i != text.size()) return {};
    const std::string copy(text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    // Beyond the largest double, or a non-zero number below the smallest one.
    if (std::isinf(value) || (value == 0 && nonZero)) return {DecimalRead::Status::OutOfRange, 0};
    return {DecimalRead::Status::Ok, value};
}

}  // namespace portable

#if defined(__EMSCRIPTEN__)
// The browser's C++ library declares the floating-point conversions of <charconv> but has none.
std::string shortestText(double value) { return portable::shortestText(value); }
std::string fixedText(double value, int decimals) { return portable::fixedText(value, decimals); }
DecimalRead readDecimal(std::string_view text) { return portable::readDecimal(text); }
#else
std::string shortestText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string fixedText(double value, int decimals) {
    char buffer[400];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                            std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

DecimalRead readDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() || text.empty()) return {};
    if (error == std::errc::result_out_of_range) return {DecimalRead::Status::OutOfRange, 0};
    if (error != std::errc()) return {};
    return {DecimalRead::Status::Ok, value};
}
#endif

}  // namespace model
