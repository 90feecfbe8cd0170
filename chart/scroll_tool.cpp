/*
 * Right-button scrolling in the plot. A press saves the view and a layout built on the ranges
 * shown at that moment. Each move sets the view shifted by the whole offset from the press. A
 * release that never passed the slop restores the saved view and asks for the menu.
 */
#include "chart/scroll_tool.h"

#include <QWidget>

#include "chart/chart_view.h"

namespace chart {

ScrollTool::ScrollTool(ToolHost& chart) : ChartTool(chart) {}

// Past the slop on either axis alone counts: a move of (2, -3) is beyond it, (2, 2) is not.
bool ScrollTool::beyondSlop() const {
    const QPoint moved = drag_.moved();
    return std::abs(moved.x()) > kClickSlop || std::abs(moved.y()) > kClickSlop;
}

bool ScrollTool::eventFilter(QObject* watched, QEvent* event) {
    if (!fromChart(watched)) return false;
    switch (drag_.feed(*event,
                       [this](QPoint at) { return chart().layout().plotRegion().contains(at); })) {
        case DragMachine::Step::None:
            return false;
        case DragMachine::Step::Begin: {
            moved_ = false;
            before_ = chart().viewState();
            // Measured on the ranges shown, as the scrolled view will hold them.
            const ChartGeometry& g = chart().layout();
            layout_ = chartGeometry(chart().widget().rect(), chart().data(),
                                    ViewState{g.bottomMap.range(), g.leftMap.range()});
            chart().dragStarted();
            return true;
        }
        case DragMachine::Step::Move:
            // Latches, so a drag that goes out and comes back still counts as a scroll and brings
            // no menu.
            moved_ = moved_ || beyondSlop();
            chart().setViewState(scrolledView(layout_, drag_.moved()));
            return true;
        case DragMachine::Step::End:
            if (!moved_ && !beyondSlop()) {
                chart().setViewState(before_);
                chart().menuRequested(drag_.now());
            }
            return true;
        case DragMachine::Step::Cancel:
            return false;
    }
    return false;
}

}  // namespace chart
