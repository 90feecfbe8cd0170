#pragma once
// The chart as screen readers see it: a chart (not a blank filler) that takes the focus, named
// and described by the widget (ChartWidget::describe), through Qt's accessibility interfaces,
// so AT-SPI and UI Automation alike.

namespace chart {

// Lets Qt make the chart's accessible interface; more calls change nothing.
void installChartAccessibility();

}  // namespace chart
