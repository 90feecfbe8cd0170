#pragma once
// One drag over the chart, written once for every tool that drags (zoom, scroll): a press of the
// tool's button where the tool takes it begins the drag, moves follow it, the release of that
// button ends it, and hiding the chart mid-drag cancels it. A tool feeds it the chart's events
// and acts on the step it returns; keys, or anything else that moves a point, drive the same
// steps through begin(), moveTo(), end() and cancel().

#include <QPoint>
#include <QRect>
#include <functional>

class QEvent;

namespace chart {

class DragMachine {
  public:
    enum class Step { None, Begin, Move, End, Cancel };

    explicit DragMachine(Qt::MouseButton button) : button_(button) {}

    // What the event means to the drag. A press begins one only where `takes` says so; an event
    // that is no step of it is Step::None, for others to have.
    Step feed(const QEvent& event, const std::function<bool(QPoint)>& takes);

    Step begin(QPoint at);
    Step moveTo(QPoint at);
    Step end(QPoint at);
    Step cancel();

    bool isActive() const { return active_; }
    QPoint start() const { return start_; }
    QPoint now() const { return now_; }
    QPoint moved() const { return now_ - start_; }
    // The rectangle between where the drag began and where it is now.
    QRect rectangle() const { return QRect(start_, now_).normalized(); }

  private:
    Qt::MouseButton button_;
    bool active_ = false;
    QPoint start_;
    QPoint now_;
};

}  // namespace chart
