/*
 * A tool starts watching its host's widget as soon as it is made; each notification does nothing
 * by default, so a tool overrides only those it needs.
 */
#include "chart/chart_tool.h"

#include <QWidget>

namespace chart {

ChartTool::ChartTool(ToolHost& chart) : chart_(chart) { chart.widget().installEventFilter(this); }

bool ChartTool::fromChart(const QObject* watched) const { return watched == &chart_.widget(); }

void ChartTool::paintOverlay(QPainter&) const {}

void ChartTool::chartChanged() {}

void ChartTool::viewAnimationChanged(bool) {}

void ChartTool::dragStarted() {}

void ChartTool::menuRequested(QPoint) {}

}  // namespace chart
