/*
 * Draws and drives the chart's readout. Pointer moves and key presses reach it through
 * eventFilter, and both end in showAt, which builds the rows with readoutRows, sizes the box from
 * them and places it beside the vertical line, clear of the curves when freeTop finds room.
 * showAt, hide, area and paintOverlay share shown_, box_ and the line's coordinates, and repaint
 * only the old and new area. While keyTime_ is set the keys lead; the pointer, hide or
 * chartChanged drop or move it. While animating_ is set nothing is shown.
 */
#include "chart/readout.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "chart/chart_speech.h"
#include "chart/chart_view.h"
#include "chart/curve_values.h"

namespace chart {

namespace {

constexpr int kGap = 10;     // between the line and the box
constexpr int kPadding = 4;  // inside the box
constexpr int kSample = 12;  // the colour sample before a curve's value
constexpr int kBarHeight = 3;
constexpr int kPageStep = 10;  // points moved by Page Up and Page Down

QFont readoutFont() { return chartFont(11); }

// The decimals a label shows: the digits after its decimal separator (of its mantissa).
int decimalsOf(const QString& label, const QString& point) {
    // Example: "1,25" with point "," counts 2; "2,5E3" stops at the E and counts 1; "10" has no
    // point and counts 0.
    const qsizetype at = label.indexOf(point);
    if (at < 0) return 0;
    int count = 0;
    for (qsizetype i = at + point.size(); i < label.size() && label[i].isDigit(); ++i) ++count;
    return count;
}

// A colour that reads on the white box: light colours (yellow, lime) a shade darker.
QColor textColour(const QColor& colour) {
    // Pure yellow (lightness 0.5, green 1.0) is darkened; blue, or black with green 0, stays as it
    // is.
    return colour.lightnessF() > 0.45 && colour.greenF() > 0.7 ? colour.darker(170) : colour;
}

}  // namespace

// The decimals are the most of any label, and one label with an E makes the whole number
// scientific. Labels "0,5" and "1,25" give 2, so the value is written with 3 decimals; with no
// labels it gets one decimal.
QString readoutNumber(double value, const std::vector<QString>& labels, const QLocale& locale) {
    int decimals = 0;
    bool scientific = false;
    for (const QString& label : labels) {
        decimals = std::max(decimals, decimalsOf(label, locale.decimalPoint()));
        scientific = scientific || label.contains(QLatin1Char('E'));
    }
    if (scientific) return formatLabel(value, LabelFormat{true, decimals + 1}, locale);
    return locale.toString(value, 'f', decimals + 1);
}

std::vector<ReadoutRow> readoutRows(const std::vector<CurvePoints>& curves, double t,
                                    const QString& timeRow, const std::vector<QString>& timeLabels,
                                    const std::vector<QString>& valueLabels,
                                    const QLocale& locale) {
    const QString time = readoutNumber(t, timeLabels, locale);
    // The time row always comes first and is black; paintOverlay relies on row 0 being the time.
    std::vector<ReadoutRow> rows{{timeRow.isEmpty() ? time : timeRow.arg(time), Qt::black}};
    for (const CurvePoints& curve : curves) {
        // Curves that do not reach t get no row, so there may be fewer rows than curves plus one.
        if (const auto value = curveValueAt(curve.points, t)) {
            rows.push_back({QStringLiteral("%1: %2").arg(
                                curve.title.trimmed(), readoutNumber(*value, valueLabels, locale)),
                            curve.colour});
        }
    }
    return rows;
}

// Without mouse tracking the widget sends moves only while a button is held, and the line could
// not follow the pointer.
Readout::Readout(ToolHost& chart) : ChartTool(chart) { chart.widget().setMouseTracking(true); }

bool Readout::eventFilter(QObject* watched, QEvent* event) {
    if (!fromChart(watched)) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A held button means a drag belongs to another tool, so the readout hides rather than
            // reads.
            if (mouse->buttons() != Qt::NoButton || animating_) {
                hide();
            } else {
                showAtPointer(mouse->position().toPoint());
            }
            break;
        }
        case QEvent::KeyPress:
            // keyPressed's answer decides whether the key is consumed or passed on.
            return keyPressed(*static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            // The menu key (the mouse's right click is the menu tool's).
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse)
                return false;
            chart().menuRequested(menuPoint());
            return true;
        case QEvent::FocusOut:
            // The chart's own menu leaves the readout where the menu points.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) hide();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Leave:
            // Leaving the widget hides only a pointer-led readout; one the keys placed stays.
            if (!keyTime_) hide();
            break;
        default:
            break;
    }
    // The readout only watches; the other tools still get every event.
    return false;
}

bool Readout::keyPressed(const QKeyEvent& key) {
    // Tested before the modifier filter below, which would refuse any key with Shift held.
    if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier) {
        chart().menuRequested(menuPoint());
        return true;
    }
    // Any modifier but the keypad's leaves the key to others, so the keypad's arrows still move
    // the readout.
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    const std::vector<double> times = computedTimes();
    const auto last = static_cast<std::ptrdiff_t>(times.size()) - 1;
    std::ptrdiff_t at = 0;
    // `at` is the first computed time at or after keyTime_, capped at the last: times {0, 0.5, 1}
    // and keyTime_ 0.7 give 2.
    if (keyTime_ && !times.empty()) {
        const auto next = std::lower_bound(times.begin(), times.end(), *keyTime_);
        at = std::min<std::ptrdiff_t>(next - times.begin(), last);
    }
    // Only a shown, key-led readout steps from where it is; otherwise the first Left, Right or
    // Page key lands on the first time.
    const bool reading = keyTime_.has_value() && shown_;
    switch (key.key()) {
        case Qt::Key_Left:
            at = reading ? at - 1 : 0;
            break;
        case Qt::Key_Right:
            at = reading ? at + 1 : 0;
            break;
        case Qt::Key_PageUp:
            at = reading ? at - kPageStep : 0;
            break;
        case Qt::Key_PageDown:
            at = reading ? at + kPageStep : 0;
            break;
        case Qt::Key_Home:
            at = 0;
            break;
        case Qt::Key_End:
            at = last;
            break;
        default:
            return false;
    }
    // The key is still consumed when there is nothing to move to, so it does not reach other
    // handlers.
    if (times.empty() || animating_) return true;
    // Steps past either end stop there: Left at 0 gives −1, read as 0; Page Down from 5 with last
    // 8 gives 15, read as 8.
    keyTime_ = times[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(at, 0, last))];
    showAtKeyTime();
    return true;
}

std::vector<double> Readout::computedTimes() const {
    const AxisRange shown = chart().layout().bottomMap.range();
    std::vector<double> times;
    for (const CurvePoints& curve : chart().curves()) {
        for (const ChartPoint& point : curve.points) {
            // Both ends of the shown range count as inside.
            if (point.x >= shown.minimum && point.x <= shown.maximum) times.push_back(point.x);
        }
    }
    std::sort(times.begin(), times.end());
    // unique needs the sort before it; it drops times that several curves share.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

void Readout::showAtKeyTime() {
    const ChartGeometry& g = chart().layout();
    const double plane = planeUnder(g, chart().data(), {});
    const AxisRange values = g.leftMap.range();
    const double t = *keyTime_;
    // The column is where time t meets the plane; the box is wanted at the plot's middle row.
    const int x = qRound(pixelAt(g, {t, values.minimum}, plane).x());
    showAt(t, x, plane, g.plot.center().y());
    // showAt hides when t is off the shown range; the keys then give up the lead and the spoken
    // reading is cleared.
    if (!shown_) {
        keyTime_.reset();
        chart().announce({}, {});
        return;
    }
    chart().announce(spokenReading(chart().curves(), t, chart().data().settings().readings,
                                   g.bottomTexts, g.leftTexts),
                     box_);
}

QPoint Readout::menuPoint() const {
    // Only a key-led readout gives the menu its place; under the pointer the menu goes to the
    // plot's centre.
    if (shown_ && keyTime_) return QPoint(lineX_, box_.center().y());
    return chart().layout().plot.center();
}

void Readout::chartChanged() {
    if (!shown_ || animating_) return;
    if (keyTime_) {
        // The same time, or the nearest one computed now.
        const std::vector<double> times = computedTimes();
        if (times.empty()) {
            hide();
            return;
        }
        const auto next = std::lower_bound(times.begin(), times.end(), *keyTime_);
        // The nearest time at or after the old one, else the last: keyTime_ 2.0 with new times {0,
        // 1, 1.5} becomes 1.5.
        keyTime_ = next == times.end() ? times.back() : *next;
        showAtKeyTime();
    } else {
        // pointer_ is the last position read, so the readout rereads under the pointer after the
        // data or view changed.
        showAtPointer(pointer_);
    }
}

void Readout::viewAnimationChanged(bool running) {
    animating_ = running;
    // When the animation stops nothing reappears until the next move or key.
    if (running) hide();
}

QRect Readout::area() const {
    // The line is one pixel wide; the one-pixel margin all round includes the pen's edge in the
    // repaint.
    return box_.united(QRect(lineX_, lineTop_, 1, lineBottom_ - lineTop_ + 1))
        .adjusted(-1, -1, 1, 1);
}

void Readout::hide() {
    // The key lead and its spoken reading are cleared even when nothing is shown.
    if (keyTime_) {
        keyTime_.reset();
        chart().announce({}, {});
    }
    if (!shown_) return;
    shown_ = false;
    chart().widget().update(area());
}

namespace {

// The pixel rows that each curve takes between two columns of the plane: where a box placed
// there would hide it.
std::vector<std::pair<double, double>> rowsTaken(const ChartGeometry& g,
                                                 const std::vector<CurvePoints>& curves,
                                                 double plane, int fromX, int toX) {
    // Thirteen evenly spaced columns are read, both ends included: from 100 to 160 that is 100,
    // 105, … 160.
    constexpr int kSamples = 12;
    std::vector<std::pair<double, double>> taken;
    for (const CurvePoints& curve : curves) {
        double top = std::numeric_limits<double>::infinity();
        double bottom = -top;
        for (int i = 0; i <= kSamples; ++i) {
            const double x = fromX + (toX - fromX) * static_cast<double>(i) / kSamples;
            const double t = valueAt(g, {x, 0}, plane).x();
            if (const auto value = curveValueAt(curve.points, t)) {
                const double y = pixelAt(g, {t, *value}, plane).y();
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // A curve counts only when at least one column read a value; otherwise top stays above
        // bottom.
        if (top <= bottom) taken.emplace_back(top, bottom);
    }
    return taken;
}

// The top of a box of `height` between `low` and `high` (pixel rows) that hides none of the
// rows taken, as near as can be to `wanted`; nothing when there is no such room.
std::optional<int> freeTop(const std::vector<std::pair<double, double>>& taken, int height, int low,
                           int high, int wanted) {
    // Candidates are `wanted`, just above and just below each band, and both ends. Each is clamped
    // into [low, high − height] and refused where it meets a band grown by kClearance; the nearest
    // to `wanted` wins. Height 40, band 100–140, wanted 110: 110 is refused, 57 and 144 are free,
    // 144 is nearer.
    constexpr int kClearance = 3;
    std::optional<int> best;
    const auto consider = [&](int top) {
        top = std::clamp(top, low, high - height);
        if (top < low) return;
        for (const auto& [from, to] : taken) {
            if (top < to + kClearance && top + height > from - kClearance) return;
        }
        if (!best || std::abs(top - wanted) < std::abs(*best - wanted)) best = top;
    };
    consider(wanted);
    for (const auto& [from, to] : taken) {
        consider(static_cast<int>(std::floor(from)) - kClearance - height);
        consider(static_cast<int>(std::ceil(to)) + kClearance + 1);
    }
    consider(low);
    consider(high - height);
    return best;
}

}  // namespace

void Readout::showAtPointer(QPoint pointer) {
    const ChartGeometry& g = chart().layout();
    // In 3-D the time is read on the plane of the curves, as a zoom reads it, and the line is
    // drawn there.
    const double plane = planeUnder(g, chart().data(), {});
    const QPointF read = valueAt(g, QPointF(pointer), plane);
    // Outside the plot region there is nothing to read, so the readout hides.
    if (!g.plotRegion().contains(pointer)) {
        hide();
        return;
    }
    if (keyTime_) {
        // The pointer takes the readout over from the keys.
        keyTime_.reset();
        chart().announce({}, {});
    }
    pointer_ = pointer;
    showAt(read.x(), pointer.x(), plane, pointer.y());
}

void Readout::showAt(double t, int x, double plane, int wantedY) {
    const ChartGeometry& g = chart().layout();
    const AxisRange time = g.bottomMap.range();
    // A range of no width cannot place t, so it hides as for a t off the range.
    if (time.minimum == time.maximum || t < time.minimum || t > time.maximum) {
        hide();
        return;
    }
    // Taken before the fields change, so the repaint also clears where the readout was.
    const QRect before = shown_ ? area() : QRect();
    time_ = t;
    rows_ = readoutRows(chart().curves(), t, chart().data().settings().readings.time, g.bottomTexts,
                        g.leftTexts);

    const QFontMetrics fm(readoutFont());
    int width = 0;
    for (const ReadoutRow& row : rows_) width = std::max(width, fm.horizontalAdvance(row.text));
    // Text width plus padding on both sides, the colour sample and the gap after it.
    width += 2 * kPadding + kSample + kPadding;
    const int height = static_cast<int>(rows_.size()) * fm.height() + 2 * kPadding;
    const AxisRange values = g.leftMap.range();
    lineX_ = x;
    // The line runs from the top to the bottom of the value range, at time t on the plane.
    lineTop_ = qRound(pixelAt(g, {t, values.maximum}, plane).y());
    lineBottom_ = qRound(pixelAt(g, {t, values.minimum}, plane).y());
    // Beside the line, right of it where there is room, else left of it: never over the
    // pointer, which is on the line; inside the chart; and where the plot leaves room, clear of
    // the curves it reads, so that the box hides none of what is read.
    const QRect bounds = chart().widget().rect().adjusted(1, 1, -1, -1);
    const int wanted = wantedY - height / 2;
    const int low = bounds.top();
    // high is at least top plus height, so the clamp in freeTop keeps a valid range when the
    // widget is shorter than the box.
    const int high = std::max(bounds.top() + height, bounds.bottom());
    const auto place = [&](int left) -> std::optional<QRect> {
        // A side where the box would leave the widget is refused whole.
        if (left < bounds.left() || left + width > bounds.right()) return std::nullopt;
        const auto top = freeTop(rowsTaken(g, chart().curves(), plane, left, left + width), height,
                                 low, high, wanted);
        if (!top) return std::nullopt;
        return QRect(left, *top, width, height);
    };
    const int right = x + kGap;
    const int left = x - kGap - width;
    auto clear = place(right);
    if (!clear) clear = place(left);
    // Without a clear place the box goes right, unless it would overflow there, then left, even if
    // left overflows too.
    const int side = right + width > bounds.right() ? left : right;
    box_ = clear ? *clear
                 : QRect(side, std::clamp(wanted, low, std::max(low, bounds.bottom() - height)),
                         width, height);
    shown_ = true;
    chart().widget().update(before.united(area()));
}

void Readout::paintOverlay(QPainter& painter) const {
    if (!shown_) return;
    painter.save();
    // Without antialiasing the one-pixel line and frame fall on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawLine(lineX_, lineTop_, lineX_, lineBottom_);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    // Shrunk by one pixel so that the outline stays inside box_, the area that gets repainted.
    painter.drawRect(box_.adjusted(0, 0, -1, -1));
    painter.setFont(readoutFont());
    const QFontMetrics fm(readoutFont());
    int y = box_.top() + kPadding;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ReadoutRow& row = rows_[i];
        const int textLeft = box_.left() + kPadding + kSample + kPadding;
        // The time row has no colour sample and starts at the padding.
        if (i > 0) {
            painter.fillRect(box_.left() + kPadding, y + fm.height() / 2 - 1, kSample, kBarHeight,
                             row.colour);
        }
        // textColour leaves row 0's black as it is, since its green is 0.
        painter.setPen(textColour(row.colour));
        painter.drawText(i == 0 ? box_.left() + kPadding : textLeft, y + fm.ascent(), row.text);
        y += fm.height();
    }
    painter.restore();
}

}  // namespace chart
