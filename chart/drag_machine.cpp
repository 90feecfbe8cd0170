/*
 * Turns raw events into drag steps, keeping only the active_ flag and two points. feed maps press,
 * move, release and hide onto begin, moveTo, end and cancel, and each of these returns Step::None
 * when the drag is not in the state it needs, so a stray move, a second press or a release without
 * a drag passes by. start_ stays where begin put it while now_ follows each move.
 */
#include "chart/drag_machine.h"

#include <QMouseEvent>

namespace chart {

DragMachine::Step DragMachine::feed(const QEvent& event, const std::function<bool(QPoint)>& takes) {
    switch (event.type()) {
        case QEvent::MouseButtonPress: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            const QPoint at = mouse.position().toPoint();
            // `takes` is asked only once button and state pass, so it never sees a press the drag
            // would refuse anyway.
            if (mouse.button() != button_ || active_ || !takes(at)) return Step::None;
            return begin(at);
        }
        case QEvent::MouseMove:
            // Moves are not filtered by button; moveTo alone decides, from active_.
            return moveTo(static_cast<const QMouseEvent&>(event).position().toPoint());
        case QEvent::MouseButtonRelease: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            if (mouse.button() != button_) return Step::None;
            return end(mouse.position().toPoint());
        }
        case QEvent::Hide:
            // A cancelled drag keeps now_ at its last move.
            return cancel();
        default:
            return Step::None;
    }
}

DragMachine::Step DragMachine::begin(QPoint at) {
    if (active_) return Step::None;
    active_ = true;
    start_ = now_ = at;
    return Step::Begin;
}

DragMachine::Step DragMachine::moveTo(QPoint at) {
    if (!active_) return Step::None;
    now_ = at;
    return Step::Move;
}

DragMachine::Step DragMachine::end(QPoint at) {
    if (!active_) return Step::None;
    active_ = false;
    now_ = at;
    return Step::End;
}

DragMachine::Step DragMachine::cancel() {
    if (!active_) return Step::None;
    active_ = false;
    return Step::Cancel;
}

}  // namespace chart
