/*
 * Makes the screen reader's texts from the curves' points: the values at one time, and each
 * curve's maximum and minimum with their times. Every number goes through readoutNumber with the
 * axis's labels and the locale. The patterns in `readings` wrap the pieces when they are set;
 * otherwise plain default forms are used.
 */
#include "chart/chart_speech.h"

#include "chart/curve_values.h"
#include "chart/readout.h"

namespace chart {

QString spokenReading(const std::vector<CurvePoints>& curves, double t, const Readings& readings,
                      const std::vector<QString>& timeLabels,
                      const std::vector<QString>& valueLabels, const QLocale& locale) {
    const QString time = readoutNumber(t, timeLabels, locale);
    QStringList values;
    for (const CurvePoints& curve : curves) {
        // A curve with no value at `t` is left out of the list.
        if (const auto value = curveValueAt(curve.points, t)) {
            values << QStringLiteral("%1 — %2").arg(curve.spokenName,
                                                    readoutNumber(*value, valueLabels, locale));
        }
    }
    const QString list = values.join(QStringLiteral("; "));
    // `readings.time` takes the written time as its %1 and `readings.spokenValues` the joined
    // list; either one, when empty, leaves its piece bare.
    return QStringLiteral("%1: %2").arg(
        readings.time.isEmpty() ? time : readings.time.arg(time),
        readings.spokenValues.isEmpty() ? list : readings.spokenValues.arg(list));
}

QStringList spokenResults(const std::vector<CurvePoints>& curves, const Readings& readings,
                          const std::vector<QString>& timeLabels,
                          const std::vector<QString>& valueLabels, const QLocale& locale) {
    // The default pattern, like a custom one, takes five arguments in this order: name, maximum,
    // its time, minimum, its time.
    const QString result = readings.spokenResult.isEmpty() ? QStringLiteral("%1: %2 (%3), %4 (%5)")
                                                           : readings.spokenResult;
    QStringList results;
    for (const CurvePoints& curve : curves) {
        const auto statistics = statisticsOf(curve.points);
        // A curve without statistics gives no entry, so the list may be shorter than `curves`.
        if (!statistics) continue;
        results << result.arg(curve.spokenName,
                              readoutNumber(statistics->maximum, valueLabels, locale),
                              readoutNumber(statistics->timeOfMaximum, timeLabels, locale),
                              readoutNumber(statistics->minimum, valueLabels, locale),
                              readoutNumber(statistics->timeOfMinimum, timeLabels, locale));
    }
    return results;
}

}  // namespace chart
