#pragma once
// Doubles written as decimal text and read back, exactly: the shortest text that reads back as
// the same double, a text with a given number of decimals, correctly rounded, and the double
// nearest to a text. The standard library's <charconv> does this where it has the floating-point
// overloads; the portable versions below stand in where it lacks them (the browser's build) and
// give the same texts and values.

#include <optional>
#include <string>
#include <string_view>

namespace model {

// Like std::to_chars(value): the fewest characters that read back as `value`, fixed or
// scientific ("1e+22") whichever is shorter, fixed on a tie; "inf", "-inf", "nan".
std::string shortestText(double value);
// Like std::to_chars(value, std::chars_format::fixed, decimals), for |value| below 1e300.
std::string fixedText(double value, int decimals);

// The double nearest to a plain decimal text: an optional '-', digits with an optional '.',
// an optional exponent ("e-5"). The whole text must be read.
struct DecimalRead {
    enum class Status { Ok, Invalid, OutOfRange };
    Status status = Status::Invalid;
    double value = 0;
};
DecimalRead readDecimal(std::string_view text);

namespace portable {
// Built from the C library's correctly rounded printf and strtod alone.
std::string shortestText(double value);
std::string fixedText(double value, int decimals);
DecimalRead readDecimal(std::string_view text);
}  // namespace portable

}  // namespace model
