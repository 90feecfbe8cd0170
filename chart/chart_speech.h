#pragma once
// What the chart says to a screen reader: the curves' values at a time, as the readout shows
// them, and each curve's result over the time shown, as the values window lists it. The words
// and units come from the chart's readings; numbers are written as the readout writes them.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

#include "chart/chart_data.h"

namespace chart {

// "t = 0,22 s: X1 = 1 — 126,7; X2 = 1,5 — 132,6 mm Hg": the time, then each curve that reaches
// it by its spoken name, with its value.
QString spokenReading(const std::vector<CurvePoints>& curves, double t, const Readings& readings,
                      const std::vector<QString>& timeLabels,
                      const std::vector<QString>& valueLabels, const QLocale& locale = QLocale());

// Each curve with points: its name, maximum and minimum with their times.
QStringList spokenResults(const std::vector<CurvePoints>& curves, const Readings& readings,
                          const std::vector<QString>& timeLabels,
                          const std::vector<QString>& valueLabels,
                          const QLocale& locale = QLocale());

}  // namespace chart
