#pragma once
// Zoom with the left button: a rectangle follows the mouse; released towards the lower right it
// zooms both axes to what the rectangle holds, any other way it undoes the zoom. A drag of
// kMinimumDrag pixels or less either way does nothing. With animated zoom the chart gets there
// in kSteps pictures.

#include <QTimer>

#include "chart/axis_scale.h"
#include "chart/chart_tool.h"
#include "chart/drag_machine.h"

namespace chart {

class ZoomTool : public ChartTool {
    Q_OBJECT
  public:
    explicit ZoomTool(ToolHost& chart);

    // Steps of an animated zoom: intermediate pictures, then the final one.
    static constexpr int kSteps = 8;
    // A drag must be longer than this both ways to zoom or undo.
    static constexpr int kMinimumDrag = 16;

    bool isAnimating() const { return animation_.isActive(); }
    // Ends an animated zoom at once on its last picture.
    void finishAnimation();

    void paintOverlay(QPainter& painter) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void release();
    void zoomTo(const ViewState& target);
    void animationStep();
    void repaintRectangle(const QRect& rectangle) const;

    DragMachine drag_{Qt::LeftButton};

    QTimer animation_;
    ViewState from_;
    ViewState to_;
    int step_ = 0;
};

}  // namespace chart
