#pragma once
// A piece of the chart's interaction (zoom, scroll, readout, menu, or one a program adds): it
// watches the chart widget's events and may draw over the chart. Whoever makes a chart attaches
// the tools it wants (standard_tools.h); a tool sees the chart only through the ToolHost it is
// given. Tools never ask each other: what one starts or wants it tells the host, which tells
// every tool.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/chart_data.h"
#include "chart/chart_layout.h"

class QPainter;
class QWidget;

namespace chart {

// What a tool sees of the chart it is attached to.
class ToolHost {
  public:
    // The widget whose events the tool watches and over which it draws.
    virtual QWidget& widget() = 0;
    virtual const ChartData& data() const = 0;
    // The curves with their points in time order, and the layout at the widget's size and view.
    virtual const std::vector<CurvePoints>& curves() const = 0;
    virtual const ChartGeometry& layout() const = 0;
    // Axis ranges forced by zoom or scroll; empty when the axes are as configured.
    virtual const ViewState& viewState() const = 0;
    virtual void setViewState(const ViewState& view) = 0;

    // What a tool starts or wants, told to every tool.
    virtual void viewAnimationChanged(bool running) = 0;
    virtual void dragStarted() = 0;
    virtual void menuRequested(QPoint at) = 0;
    // Tells screen readers what a tool shows now at `where` (the readout moved by keys): it is
    // the chart's focused reading until the next; an empty text takes it away.
    virtual void announce(const QString& text, const QRect& where) = 0;

  protected:
    ~ToolHost() = default;
};

class ChartTool : public QObject {
    Q_OBJECT
  public:
    // Watches the host's widget from now on.
    explicit ChartTool(ToolHost& chart);

    // Draws over the chart, in the widget's coordinates.
    virtual void paintOverlay(QPainter& painter) const;
    // The chart's data, size or view changed: its layout is new.
    virtual void chartChanged();
    // The view began or ended moving through intermediate pictures (an animated zoom).
    virtual void viewAnimationChanged(bool running);
    // A button went down on the chart and a tool took it as the start of a drag.
    virtual void dragStarted();
    // A click or a key asked for the chart's menu, at this point of the chart.
    virtual void menuRequested(QPoint at);

  protected:
    ToolHost& chart() const { return chart_; }
    // Whether an event came from the chart's widget (a tool may watch other objects too).
    bool fromChart(const QObject* watched) const;

  private:
    ToolHost& chart_;
};

}  // namespace chart
