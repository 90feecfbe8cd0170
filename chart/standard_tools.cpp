/*
 * Attaches the zoom, scroll, readout and menu tools to one chart, in that order; only the menu
 * receives the host.
 */
#include "chart/standard_tools.h"

#include "chart/chart_menu.h"
#include "chart/chart_widget.h"
#include "chart/readout.h"
#include "chart/scroll_tool.h"
#include "chart/zoom_tool.h"

namespace chart {

void attachStandardTools(ChartWidget& chart, ChartHost* host) {
    chart.attach<ZoomTool>();
    chart.attach<ScrollTool>();
    chart.attach<Readout>();
    chart.attach<ChartMenu>(host);
}

}  // namespace chart
