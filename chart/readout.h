#pragma once
// The readout under the pointer: while the pointer is over the plot and no button is held, a
// thin vertical line follows it and a small box beside the line gives the time and each
// curve's value there, in the curve's colour, with one decimal more than the axis labels
// show; the box stands clear of the curves where the plot leaves room. In 3-D the time is read,
// and the line drawn, on the plane of the curves.
//
// With the chart focused, keys move the same readout over the computed times: Left and Right to
// the previous and next, Home and End to the first and last, Page Up and Page Down ten at a
// time; each reading is told to screen readers (chart_speech.h). The menu key and Shift+F10
// ask for the chart's menu at the readout, or at the plot's centre while there is none.

#include <QColor>
#include <QLine>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"
#include "chart/chart_tool.h"

class QKeyEvent;

namespace chart {

struct ReadoutRow {
    QString text;
    QColor colour;
};

// What the box says at time t: the time first, in `timeRow` ("t = %1 s"; the bare number when
// empty), then each curve that reaches t, in the order given; numbers written as the axis labels
// `timeLabels` and `valueLabels` are written, with one decimal more.
std::vector<ReadoutRow> readoutRows(const std::vector<CurvePoints>& curves, double t,
                                    const QString& timeRow, const std::vector<QString>& timeLabels,
                                    const std::vector<QString>& valueLabels,
                                    const QLocale& locale = QLocale());

// A number with one decimal more than the labels show.
QString readoutNumber(double value, const std::vector<QString>& labels,
                      const QLocale& locale = QLocale());

class Readout : public ChartTool {
    Q_OBJECT
  public:
    explicit Readout(ToolHost& chart);

    bool isShown() const { return shown_; }
    // Whether keys, not the pointer, placed it; the time it reads.
    bool isKeyed() const { return keyTime_.has_value(); }
    double time() const { return time_; }
    const std::vector<ReadoutRow>& rows() const { return rows_; }
    // Where the box and the line are drawn, in the widget's coordinates.
    QRect box() const { return box_; }
    int lineX() const { return lineX_; }
    QLine line() const { return QLine(lineX_, lineTop_, lineX_, lineBottom_); }

    void paintOverlay(QPainter& painter) const override;
    void chartChanged() override;
    void viewAnimationChanged(bool running) override;
    void dragStarted() override { hide(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showAtPointer(QPoint pointer);
    // The one placement for the pointer and the keys: the line at time t, in pixel column x, on
    // the plane `plane`; the box beside it as near as it can be to the pixel row `wantedY`.
    void showAt(double t, int x, double plane, int wantedY);
    bool keyPressed(const QKeyEvent& key);
    void showAtKeyTime();
    // The times of the curves' points within the time shown, each once, in order.
    std::vector<double> computedTimes() const;
    QPoint menuPoint() const;
    void hide();
    QRect area() const;  // what the line and the box cover

    bool shown_ = false;
    bool animating_ = false;  // the view is between pictures: nothing to read yet
    QPoint pointer_;
    double time_ = 0;
    std::optional<double> keyTime_;  // while keys lead
    int lineX_ = 0;
    int lineTop_ = 0;
    int lineBottom_ = 0;
    QRect box_;
    std::vector<ReadoutRow> rows_;
};

}  // namespace chart
