#pragma once
// The tools a chart of this program has: zoom (left drag), scroll (right drag), the readout
// under the pointer and the menu of a right click.

namespace chart {

class ChartHost;
class ChartWidget;

// Attaches the usual set; the menu's dialogs and boxes come from `host` (without one it offers
// only what needs none).
void attachStandardTools(ChartWidget& chart, ChartHost* host);

}  // namespace chart
