#include "chart/grid_time.h"

#include <algorithm>
#include <cmath>

#include "chart/curve_export.h"
#include "model/decimal_text.h"

namespace chart {

namespace {

// Beyond this, a fixed-point text of a double is long and its last digits are noise anyway.
constexpr double kLargestFixed = 1e15;
constexpr int kMostDecimals = 17;
// A grid may start off its step's digits (0.005, 0.015, … on a step of 0.01), by a few digits at
// most; a time that needs more is not a grid time.
constexpr int kStartDecimals = 2;

// `value` with `decimals` digits after the point, correctly rounded, and the double that text
// reads back as.
struct Fixed {
    QString text;
    double value = 0;
};
Fixed fixed(double value, int decimals) {
    const std::string text = model::fixedText(value, decimals);
    if (text.empty()) return {};
    return {QString::fromStdString(text), model::readDecimal(text).value};
}

QString withPoint(QString text, QChar decimalPoint) {
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

}  // namespace

GridTime::GridTime(const std::vector<ChartPoint>& points) {
    std::vector<double> times;
    times.reserve(points.size());
    for (const ChartPoint& p : points) {
        if (std::isfinite(p.x)) times.push_back(p.x);
    }
    std::sort(times.begin(), times.end());
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (times[i] > times[i - 1]) gaps.push_back(times[i] - times[i - 1]);
    }
    if (gaps.empty()) return;
    const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>((gaps.size() - 1) / 2);
    std::nth_element(gaps.begin(), middle, gaps.end());
    step_ = *middle;
    // Far below half a step, so that the decimal names one grid time only, and far above what
    // hundreds of additions leave behind.
    tolerance_ = step_ * 1e-9;
    for (int d = 0; d <= kMostDecimals; ++d) {
        if (std::abs(fixed(step_, d).value - step_) <= tolerance_) {
            stepDecimals_ = d;
            break;
        }
    }
}

QString GridTime::onGrid(double time, QChar decimalPoint) const {
    if (!std::isfinite(time) || std::abs(time) >= kLargestFixed) return {};
    const int most = std::min(kMostDecimals, stepDecimals_ + kStartDecimals);
    for (int d = 0; d <= most; ++d) {
        const Fixed f = fixed(time, d);
        if (!f.text.isEmpty() && std::abs(f.value - time) <= tolerance_) {
            return withPoint(f.text, decimalPoint);
        }
    }
    return {};
}

QString GridTime::exact(double time, QChar decimalPoint) const {
    const QString text = onGrid(time, decimalPoint);
    return text.isEmpty() ? exactNumber(time, decimalPoint) : text;
}

QString GridTime::rounded(double time, QChar decimalPoint) const {
    const QString text = onGrid(time, decimalPoint);
    if (!text.isEmpty() || !std::isfinite(time) || std::abs(time) >= kLargestFixed) {
        return text.isEmpty() ? exactNumber(time, decimalPoint) : text;
    }
    QString digits = fixed(time, stepDecimals_).text;
    if (digits.contains(QLatin1Char('.'))) {
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        if (digits.endsWith(QLatin1Char('.'))) digits.chop(1);
    }
    if (digits == QLatin1String("-0")) digits = QStringLiteral("0");
    return withPoint(digits, decimalPoint);
}

}  // namespace chart
