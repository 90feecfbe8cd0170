#pragma once
// Times written as the grid they were computed on. A model steps its time by adding the step to
// a double, so its times carry the rounding of every addition (0.09999999999999999 for 0.1);
// written out, such a time reads as noise. A curve's times tell its step, and a time that lies
// within a billionth of a step of a short decimal is that decimal: read back, it is the grid
// time the model meant, and no other time of the curve.

#include <QChar>
#include <QString>
#include <vector>

#include "chart/chart_data.h"

namespace chart {

class GridTime {
  public:
    // The step is the median gap between the curve's distinct times, so that a join point or a
    // time added at the edge of a view does not count as a step.
    explicit GridTime(const std::vector<ChartPoint>& points);

    double step() const { return step_; }

    // The shortest decimal within a billionth of the step of `time` ("0,1" for
    // 0.09999999999999999); a time off the grid as the shortest text that reads back as the same
    // double, like the pressures.
    QString exact(double time, QChar decimalPoint) const;

    // The same for a time of the grid; a time between grid times (the edge of a zoomed view)
    // rounded to the digits of the step, for reading rather than for reading back.
    QString rounded(double time, QChar decimalPoint) const;

  private:
    QString onGrid(double time, QChar decimalPoint) const;

    double step_ = 0;
    double tolerance_ = 0;
    int stepDecimals_ = 3;
};

}  // namespace chart
