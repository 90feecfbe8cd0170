/*
 * Writes curves as text for other programs: a CSV of every point with exact numbers, and a values
 * table of rounded statistics, which tabSeparated turns into clipboard text. The locale's decimal
 * point picks the CSV field separator, and each curve's times are written by a GridTime made from
 * that curve's own points.
 */
#include "chart/curve_export.h"

#include <cmath>

#include "chart/chart_texts.h"
#include "chart/curve_values.h"
#include "chart/grid_time.h"
#include "model/decimal_text.h"

namespace chart {

namespace {

QChar decimalPointOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    // A locale with no decimal point falls back to "."; a longer one gives its first character.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

// A CSV field, quoted when it holds the separator, a quote or a line break.
QString csvField(const QString& text, QChar separator) {
    // A field with none of these characters is written as it is.
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    // Inner quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Three decimals in the user's notation, without digit grouping, so that a spreadsheet reads
// the cell as a number; beyond 1e15 the scientific form, which stays short.
QString tableNumber(double value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Example: 1234.5 under a decimal comma gives "1234,500"; 2e15 gives "2,000000e+15".
    return std::abs(value) < 1e15 ? plain.toString(value, 'f', 3) : plain.toString(value, 'e', 6);
}

}  // namespace

QString exactNumber(double value, QChar decimalPoint) {
    QString text = QString::fromStdString(model::shortestText(value));
    // shortestText writes "." as its decimal point, so it is replaced here by the one asked for.
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QByteArray curvesCsv(const std::vector<CurvePoints>& curves, const QStringList& headers,
                     const QLocale& locale) {
    const QChar point = decimalPointOf(locale);
    // Under a decimal comma the comma would split a number, so fields are separated by ";".
    const QChar separator = point == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    QStringList header;
    for (const QString& h : headers) header << csvField(h, separator);
    text += header.join(separator) + lineEnd;
    for (const CurvePoints& curve : curves) {
        const QString title = csvField(curve.title, separator);
        // Times are written on the grid of this curve's own points.
        const GridTime times(curve.points);
        for (const ChartPoint& p : curve.points) {
            text += title + separator + times.exact(p.x, point) + separator +
                    exactNumber(p.y, point) + lineEnd;
        }
    }
    // The text is prefixed with the UTF-8 byte-order mark.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

ValuesTable valuesTable(const std::vector<CurvePoints>& curves, const Readings& readings,
                        const QLocale& locale) {
    constexpr int kValueColumns = 6;
    ValuesTable table;
    table.header = {chartText(QT_TRANSLATE_NOOP("Chart", "Кривая"))};
    // value() gives an empty string past the list's end, so the header always has seven cells,
    // with empty headings for the columns `readings` does not name.
    for (int c = 0; c < kValueColumns; ++c) table.header << readings.columns.value(c);
    for (const CurvePoints& curve : curves) {
        const auto s = statisticsOf(curve.points);
        if (!s) {
            // A curve without statistics keeps its row with six empty cells, so there is one row
            // for each curve.
            table.rows.push_back({curve.title, {}, {}, {}, {}, {}, {}});
            continue;
        }
        const GridTime times(curve.points);
        const QChar point = decimalPointOf(locale);
        table.rows.push_back(
            {curve.title, tableNumber(s->maximum, locale), times.rounded(s->timeOfMaximum, point),
             tableNumber(s->minimum, locale), times.rounded(s->timeOfMinimum, point),
             tableNumber(s->range, locale), tableNumber(s->timeWeightedMean, locale)});
    }
    return table;
}

QString tabSeparated(const ValuesTable& table) {
    // A tab or line break inside a cell would split it; none of the program's texts has one.
    const auto line = [](QStringList cells) {
        // Tabs become spaces; line breaks are left as they are.
        for (QString& cell : cells) cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
        return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    QString text = line(table.header);
    for (const QStringList& row : table.rows) text += line(row);
    return text;
}

}  // namespace chart
