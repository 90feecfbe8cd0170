/*
 * Left-button zoom. Each chart event goes to the drag machine; moves repaint the old and new
 * rectangle, and a release resets the view, zooms or does nothing. zoomTo either sets the target
 * at once or starts a 15 ms timer. The timer's animationStep moves both axis ranges from from_
 * towards to_, and a new press or finishAnimation jumps straight to to_.
 */
#include "chart/zoom_tool.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "chart/chart_view.h"

namespace chart {

namespace {

// Linear blend of both ends: from [0, 10] to [2, 4] at t = 0.5 gives [1, 7].
AxisRange interpolate(AxisRange from, AxisRange to, double t) {
    return {from.minimum + (to.minimum - from.minimum) * t,
            from.maximum + (to.maximum - from.maximum) * t};
}

}  // namespace

ZoomTool::ZoomTool(ToolHost& chart) : ChartTool(chart) {
    animation_.setInterval(15);
    connect(&animation_, &QTimer::timeout, this, &ZoomTool::animationStep);
}

bool ZoomTool::eventFilter(QObject* watched, QEvent* event) {
    if (!fromChart(watched)) return false;
    // A press during an animated zoom ends it at once on the zoomed picture.
    if (event->type() == QEvent::MouseButtonPress) finishAnimation();
    // Taken before feeding the event, so the rectangle drawn last is erased even after the drag
    // moves, ends or is cancelled.
    const QRect before = drag_.rectangle();
    switch (drag_.feed(*event,
                       [this](QPoint at) { return chart().layout().plotRegion().contains(at); })) {
        case DragMachine::Step::None:
            return false;
        case DragMachine::Step::Begin:
            chart().dragStarted();
            return true;
        case DragMachine::Step::Move:
            repaintRectangle(before);
            repaintRectangle(drag_.rectangle());
            return true;
        case DragMachine::Step::End:
            repaintRectangle(before);
            release();
            return true;
        case DragMachine::Step::Cancel:
            repaintRectangle(before);
            return false;
    }
    return false;
}

void ZoomTool::repaintRectangle(const QRect& rectangle) const {
    // Grown by one pixel left and top and two right and bottom, so the 1-pixel dotted outline is
    // wholly repainted.
    chart().widget().update(rectangle.adjusted(-1, -1, 2, 2));
}

void ZoomTool::release() {
    const QPoint moved = drag_.moved();
    // Both axes must exceed the minimum: a drag of (40, 10) does nothing at all.
    if (std::abs(moved.x()) <= kMinimumDrag || std::abs(moved.y()) <= kMinimumDrag) {
        return;
    }
    if (moved.x() < 0 || moved.y() < 0) {
        chart().setViewState({});
        return;
    }
    zoomTo(zoomedView(chart().layout(), chart().data(), drag_.start(), drag_.now()));
}

void ZoomTool::zoomTo(const ViewState& target) {
    if (!chart().data().settings().animatedZoom) {
        chart().setViewState(target);
        return;
    }
    const ChartGeometry& g = chart().layout();
    from_ = {g.bottomMap.range(), g.leftMap.range()};
    to_ = target;
    step_ = 0;
    animation_.start();
    chart().viewAnimationChanged(true);
    // Runs the first step at once, so step 1 of 8 shows without waiting 15 ms.
    animationStep();
}

void ZoomTool::animationStep() {
    ++step_;
    // Steps 1 to 7 show t = 1/8 to 7/8; step 8 sets the exact target and stops the timer.
    if (step_ >= kSteps) {
        animation_.stop();
        chart().setViewState(to_);
        chart().viewAnimationChanged(false);
    } else {
        const double t = static_cast<double>(step_) / kSteps;
        chart().setViewState(
            {interpolate(*from_.bottom, *to_.bottom, t), interpolate(*from_.left, *to_.left, t)});
    }
    // Each step is its own picture.
    chart().widget().repaint();
}

void ZoomTool::finishAnimation() {
    if (!animation_.isActive()) return;
    animation_.stop();
    chart().setViewState(to_);
    chart().viewAnimationChanged(false);
}

void ZoomTool::paintOverlay(QPainter& painter) const {
    if (!drag_.isActive()) return;
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(drag_.rectangle());
}

}  // namespace chart
