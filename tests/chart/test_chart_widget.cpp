// The widget: coalesced repaints, zoom, undo and scroll with the mouse, animated zoom, and
// tools attached from outside.
#include <QMenu>
#include <QPainter>
#include <QtTest>
#include <optional>

#include "chart/chart_painter.h"
#include "chart/chart_tool.h"
#include "chart/chart_view.h"
#include "chart/chart_widget.h"
#include "chart/standard_tools.h"
#include "chart/zoom_tool.h"
#include "tests/chart/window_charts.h"
#include "tests/support/paint_counter.h"

using chart::AxisRange;
using chart::ChartWidget;
using chart::ZoomTool;

// Registers AxisRange with Qt's meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(AxisRange)

namespace {

// A shown chart whose curve spans 0..10 on both axes.
struct ShownChart {
    // Passing false builds a bare chart with no tools attached. The fixed size makes the plot
    // rectangle the same in every test that uses this chart. The points run along y = x, so the
    // automatic ranges come out as 0..10 on both axes.
    explicit ShownChart(bool tools = true) {
        if (tools) chart::attachStandardTools(widget, nullptr);
        widget.resize(553, 449);
        auto& series = widget.data().addSeries("Series1", "x1", Qt::red);
        // The bound is inclusive, giving 11 points from 0 to 10, so the automatic range ends
        // exactly at 0 and 10, which the tests' expected ranges rely on.
        for (int i = 0; i <= 10; ++i) {
            series.addPoint(i, i, Qt::red);
        }
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // Flushes pending events so the first paint has already happened here. Paint counts taken
        // later then start from a settled widget.
        QCoreApplication::processEvents();
    }
    // Recomputed from the current rect, data and view state on every call, so it reflects any zoom
    // or scroll done since. A test that needs the geometry a drag was made on must take it before
    // the drag.
    chart::ChartGeometry geometry() const {
        return chart::chartGeometry(widget.rect(), widget.data(), widget.viewState());
    }
    // Maps fractions of the plot rectangle to pixels, with 0,0 at its top-left and 1,1 at its
    // bottom-right. For example, in a plot 400 pixels wide starting at x 50, fx 0.25 gives 50 +
    // 100 = 150.
    QPoint plotPoint(double fx, double fy) const {
        const QRect p = geometry().plot;
        return QPoint(p.left() + qRound(fx * p.width()), p.top() + qRound(fy * p.height()));
    }
    // Between press and release the widget gets a move to the midpoint and then a move to the end,
    // as it would during a real drag.
    void drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(&widget, button, {}, from);
        QTest::mouseMove(&widget, (from + to) / 2);
        QTest::mouseMove(&widget, to);
        QTest::mouseRelease(&widget, button, {}, to);
    }
    ChartWidget widget;
    // Must stay declared after widget, because members are built in declaration order and the
    // counter is constructed from the widget.
    testing_support::PaintCounter paints{widget};
};

AxisRange shownRange(const chart::ScaleMap& map) { return map.range(); }

// A tool of a program of its own: it counts what it hears and marks the plot's centre.
class CountingTool : public chart::ChartTool {
  public:
    using ChartTool::ChartTool;
    // paintOverlay is const, which is why paints is mutable. The 3×3 square has its top-left
    // corner at the plot centre, so the pixel one step right and down from the centre is magenta.
    void paintOverlay(QPainter& painter) const override {
        ++paints;
        painter.fillRect(QRect(chart().layout().plot.center(), QSize(3, 3)), Qt::magenta);
    }
    // Counted per notification; aToolOfItsOwn expects a single one after two points are added in
    // one handler.
    void chartChanged() override { ++changes; }
    void menuRequested(QPoint at) override { menuAt = at; }
    mutable int paints = 0;
    int changes = 0;
    std::optional<QPoint> menuAt;

  protected:
    // Counts only presses on the chart itself, as told by fromChart. It returns false so the event
    // still reaches the widget and any other filters.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (fromChart(watched) && event->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }

  public:
    int presses = 0;
};

// Dereferences without a check, so use it only on widgets with the standard tools attached. On a
// bare chart, tool<ZoomTool>() returns null.
ZoomTool& zoomOf(const ChartWidget& widget) { return *widget.tool<ZoomTool>(); }

// The tolerance scales with the size of b's ends. For b = {0, 10} it is 1e-9 × 11 = 1.1e-8, so
// large ranges are not held to an absolute bound.
bool fuzzy(AxisRange a, AxisRange b) {
    const double tolerance = 1e-9 * (1 + qAbs(b.maximum) + qAbs(b.minimum));
    return qAbs(a.minimum - b.minimum) < tolerance && qAbs(a.maximum - b.maximum) < tolerance;
}

}  // namespace

// Each private slot is run by QTest as a separate test. A slot with a _data twin runs once per row
// of that table.
class TestChartWidget : public QObject {
    Q_OBJECT
  private slots:
    void isATabStopOnly();
    void onePaintPerBuild();
    void leftDrag_data();
    void leftDrag();
    void zoomSurvivesBuildsUntilUndone();
    void rightDragScrolls();
    void animatedZoomInEightPictures();
    void clickDuringAnimationEndsOnTheZoom();
    void zoom3DOntoTheFramedPeak();
    void hidingEndsADrag();
    void withoutToolsTheMouseDoesNothing();
    void aToolOfItsOwn();
};

// Reached with Tab; a click leaves the focus where it was.
void TestChartWidget::isATabStopOnly() {
    ChartWidget widget;
    QCOMPARE(widget.focusPolicy(), Qt::TabFocus);
}

void TestChartWidget::onePaintPerBuild() {
    ShownChart chart;
    auto& data = chart.widget.data();
    // The count is taken after ShownChart has already painted, so only paints caused by the
    // rebuild below are counted.
    const int before = chart.paints.count();
    // The series itself stays in place after clearing, since index 0 is used right after.
    data.clearAllSeries();
    for (int i = 0; i < 600; ++i) {
        data.seriesList()[0]->addPoint(i * 0.001, i % 37, Qt::blue);
    }
    // The 600 additions happen inside this function, so no paint can be delivered yet.
    QCOMPARE(chart.paints.count(), before);  // nothing until the handler returns
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Two event-loop passes give the scheduled repaint time to arrive. Exactly one more paint
    // shows that all 600 changes were folded into a single paint.
    QCOMPARE(chart.paints.count(), before + 1);
}

// Values are fractions of the plot. Only a drag towards the lower right zooms; the other three
// directions undo. zoomFirst zooms beforehand so an undo has something to undo. The narrow and
// flat rows move only a small fraction along one axis, and the view is expected to stay exactly as
// it was.
void TestChartWidget::leftDrag_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("zoomFirst");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("towards lower right zooms")
        << QPointF(0.2, 0.2) << QPointF(0.6, 0.7) << false << "zoom";
    QTest::newRow("towards upper left undoes")
        << QPointF(0.6, 0.7) << QPointF(0.2, 0.2) << true << "undo";
    QTest::newRow("towards lower left undoes")
        << QPointF(0.6, 0.2) << QPointF(0.2, 0.7) << true << "undo";
    QTest::newRow("towards upper right undoes")
        << QPointF(0.2, 0.7) << QPointF(0.6, 0.2) << true << "undo";
    QTest::newRow("narrow drag does nothing")
        << QPointF(0.3, 0.3) << QPointF(0.3 + 10.0 / 400, 0.6) << true << "unchanged";
    QTest::newRow("flat drag does nothing")
        << QPointF(0.3, 0.3) << QPointF(0.6, 0.3 + 10.0 / 300) << false << "unchanged";
}

void TestChartWidget::leftDrag() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, zoomFirst);
    QFETCH(QString, outcome);
    ShownChart chart;
    if (zoomFirst) {
        chart.drag(Qt::LeftButton, chart.plotPoint(0.1, 0.1), chart.plotPoint(0.9, 0.9));
        QVERIFY(chart.widget.viewState().bottom.has_value());
    }
    const chart::ViewState before = chart.widget.viewState();
    // Taken before the drag, so the expected ranges come from the geometry the drag was made on.
    const chart::ChartGeometry g = chart.geometry();
    const QPoint a = chart.plotPoint(from.x(), from.y());
    const QPoint b = chart.plotPoint(to.x(), to.y());
    chart.drag(Qt::LeftButton, a, b);
    const chart::ViewState& view = chart.widget.viewState();
    if (outcome == "zoom") {
        QVERIFY(fuzzy(*view.bottom, {g.bottomMap.toValue(a.x()), g.bottomMap.toValue(b.x())}));
        // The ends are swapped relative to the bottom axis because pixel y grows downwards. The
        // lower point b therefore gives the smaller value.
        QVERIFY(fuzzy(*view.left, {g.leftMap.toValue(b.y()), g.leftMap.toValue(a.y())}));
        // With automatic range 0..10, fractions 0.2 and 0.6 give about 2 and 6, which lie inside
        // these bounds.
        QVERIFY(view.bottom->minimum > 1 && view.bottom->maximum < 7);
    } else if (outcome == "undo") {
        // Undo clears the whole view state, so the axes go back to automatic ranges, here 0..10.
        QVERIFY(view == chart::ViewState{});
        QCOMPARE(shownRange(chart.geometry().bottomMap), (AxisRange{0, 10}));
    } else {
        QVERIFY(view == before);
    }
}

void TestChartWidget::zoomSurvivesBuildsUntilUndone() {
    ShownChart chart;
    chart.drag(Qt::LeftButton, chart.plotPoint(0.25, 0.25), chart.plotPoint(0.75, 0.75));
    const chart::ViewState zoomed = chart.widget.viewState();
    QVERIFY(zoomed.bottom && zoomed.left);
    // A new build with other points keeps the zoomed ranges.
    auto& series = *chart.widget.data().seriesList()[0];
    series.clear();
    series.addPoint(-5, 100, Qt::red);
    series.addPoint(20, 300, Qt::red);
    // A rebuild with new points leaves the explicit ranges untouched.
    QVERIFY(chart.widget.viewState() == zoomed);
    QVERIFY(fuzzy(shownRange(chart.geometry().bottomMap), *zoomed.bottom));
    // Undo: the automatic ranges come back, computed from the current points.
    chart.drag(Qt::LeftButton, chart.plotPoint(0.75, 0.75), chart.plotPoint(0.25, 0.25));
    // After undo the automatic ranges are computed from the current points, x −5..20 and y
    // 100..300, not from the 0..10 the chart started with.
    QCOMPARE(shownRange(chart.geometry().bottomMap), (AxisRange{-5, 20}));
    QCOMPARE(shownRange(chart.geometry().leftMap), (AxisRange{100, 300}));
}

void TestChartWidget::rightDragScrolls() {
    ShownChart chart;
    const chart::ChartGeometry g = chart.geometry();
    // Data units per pixel for the 0..10 range. For a plot 400 pixels wide this is 0.025, so a
    // 40-pixel drag to the right shifts the x range by 1, from 0..10 to −1..9.
    const double xPerPixel = 10.0 / (g.plot.right() - g.plot.left());
    const double yPerPixel = 10.0 / (g.plot.bottom() - g.plot.top());
    const QPoint from = chart.plotPoint(0.5, 0.5);
    chart.drag(Qt::RightButton, from, from + QPoint(40, 30));
    // The picture follows the mouse: right shows smaller x, down shows larger y.
    const chart::ViewState& view = chart.widget.viewState();
    QVERIFY(fuzzy(*view.bottom, {-40 * xPerPixel, 10 - 40 * xPerPixel}));
    QVERIFY(fuzzy(*view.left, {30 * yPerPixel, 10 + 30 * yPerPixel}));
    // Scrolled ranges stay through a build too, until a zoom is undone.
    chart.widget.data().seriesList()[0]->addPoint(11, 50, Qt::red);
    QVERIFY(fuzzy(*chart.widget.viewState().bottom, *view.bottom));
    // The up-left drag undoes the scroll as it undoes a zoom. The automatic y range then reaches
    // the new point's 50.
    chart.drag(Qt::LeftButton, chart.plotPoint(0.8, 0.8), chart.plotPoint(0.2, 0.2));
    QCOMPARE(shownRange(chart.geometry().leftMap), (AxisRange{0, 50}));
}

void TestChartWidget::animatedZoomInEightPictures() {
    ShownChart chart;
    chart.widget.data().settings().animatedZoom = true;
    const QPoint a = chart.plotPoint(0.2, 0.2);
    const QPoint b = chart.plotPoint(0.6, 0.7);
    const chart::ChartGeometry g = chart.geometry();
    QTest::mousePress(&chart.widget, Qt::LeftButton, {}, a);
    QTest::mouseMove(&chart.widget, b);
    QCoreApplication::processEvents();
    // Counted after the press, the move and a pass of the event loop, so only paints caused by the
    // release and its animation are included.
    const int before = chart.paints.count();
    QTest::mouseRelease(&chart.widget, Qt::LeftButton, {}, b);
    QTRY_VERIFY(!zoomOf(chart.widget).isAnimating());
    // One more pass so the last step's paint is delivered before counting. The result must equal
    // ZoomTool::kSteps, one paint per step.
    QCoreApplication::processEvents();
    QCOMPARE(chart.paints.count() - before, ZoomTool::kSteps);
    QVERIFY(fuzzy(*chart.widget.viewState().bottom,
                  {g.bottomMap.toValue(a.x()), g.bottomMap.toValue(b.x())}));
}

// A click while the zoom is still moving shows the zoomed picture at once, never a step of it.
void TestChartWidget::clickDuringAnimationEndsOnTheZoom() {
    ShownChart chart;
    chart.widget.data().settings().animatedZoom = true;
    const QPoint a = chart.plotPoint(0.5, 0.2);
    const QPoint b = chart.plotPoint(0.9, 0.9);
    const chart::ChartGeometry g = chart.geometry();
    chart.drag(Qt::LeftButton, a, b);
    // Still animating right after the release, because no event loop has run since.
    QVERIFY(zoomOf(chart.widget).isAnimating());
    const QPoint inside = chart.plotPoint(0.5, 0.5);
    QTest::mouseClick(&chart.widget, Qt::LeftButton, {}, inside);
    // The click ends the animation at once. The view lands on the final zoom computed from g, with
    // y ends swapped as in leftDrag.
    QVERIFY(!zoomOf(chart.widget).isAnimating());
    QVERIFY(fuzzy(*chart.widget.viewState().bottom,
                  {g.bottomMap.toValue(a.x()), g.bottomMap.toValue(b.x())}));
    QVERIFY(fuzzy(*chart.widget.viewState().left,
                  {g.leftMap.toValue(b.y()), g.leftMap.toValue(a.y())}));
}

// The elasticity window: a drag around the red peak where it is drawn, deep in the 3-D view,
// zooms onto that peak, through the animation; a drag up-left undoes it.
void TestChartWidget::zoom3DOntoTheFramedPeak() {
    ChartWidget widget;
    chart::attachStandardTools(widget, nullptr);
    widget.resize(537, 441);
    chart::windows::configure(widget.data(), chart::windows::byName("Form28"));
    widget.data().settings().animatedZoom = true;
    chart::windows::addSystoleBuild(widget.data());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const chart::ChartGeometry g =
        chart::chartGeometry(widget.rect(), widget.data(), widget.viewState());
    // The depth of the red series' slice, so that pixelAt below projects the peak where it is
    // drawn in the 3-D view and not where a flat chart would place it.
    const double plane = chart::seriesSlice(g, 1, 5).middle();  // Series1, the red curve
    const QPoint peak = chart::pixelAt(g, {0.24, 163.227}, plane).toPoint();
    // A box 60 by 30 pixels centred on the projected peak.
    const QPoint from = peak - QPoint(30, 15);
    const QPoint to = peak + QPoint(30, 15);
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(&widget, to);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
    QTRY_VERIFY(!zoomOf(widget).isAnimating());
    const chart::ViewState& view = widget.viewState();
    QVERIFY(view.bottom->minimum < 0.24 && 0.24 < view.bottom->maximum);
    QVERIFY(view.left->minimum < 163.227 && 163.227 < view.left->maximum);
    // The settled left range must equal what zoomedView computes from the geometry before the zoom
    // for the same drag.
    QVERIFY(fuzzy(*view.left, *chart::zoomedView(g, widget.data(), from, to).left));
    QTest::mousePress(&widget, Qt::LeftButton, {}, to);
    QTest::mouseMove(&widget, from);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, from);
    // Checked right after the release, with no wait for an animation.
    QVERIFY(widget.viewState() == chart::ViewState{});
}

// A drag whose chart is hidden under it (its window closed) is over: the release that follows
// zooms nothing, and the next drag starts afresh.
void TestChartWidget::hidingEndsADrag() {
    ShownChart chart;
    QTest::mousePress(&chart.widget, Qt::LeftButton, {}, chart.plotPoint(0.2, 0.2));
    QTest::mouseMove(&chart.widget, chart.plotPoint(0.6, 0.7));
    // Hiding the widget between press and release must end the drag, so the release below finds no
    // drag to finish.
    chart.widget.hide();
    chart.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart.widget));
    QTest::mouseRelease(&chart.widget, Qt::LeftButton, {}, chart.plotPoint(0.6, 0.7));
    QVERIFY(chart.widget.viewState() == chart::ViewState{});
    chart.drag(Qt::LeftButton, chart.plotPoint(0.2, 0.2), chart.plotPoint(0.6, 0.7));
    QVERIFY(chart.widget.viewState().bottom.has_value());
}

// The chart alone draws and keeps its data; zoom, scroll and the menu are tools of their own.
void TestChartWidget::withoutToolsTheMouseDoesNothing() {
    ShownChart chart(false);
    QVERIFY(!chart.widget.tool<ZoomTool>());
    chart.drag(Qt::LeftButton, chart.plotPoint(0.2, 0.2), chart.plotPoint(0.6, 0.7));
    chart.drag(Qt::RightButton, chart.plotPoint(0.5, 0.5), chart.plotPoint(0.7, 0.7));
    QTest::mouseClick(&chart.widget, Qt::RightButton, {}, chart.plotPoint(0.5, 0.5));
    QVERIFY(chart.widget.viewState() == chart::ViewState{});
    // The right click must not create a context menu as a child of the widget.
    QVERIFY(!chart.widget.findChild<QMenu*>());
    const int before = chart.paints.count();
    chart.widget.data().seriesList()[0]->addPoint(11, 11, Qt::red);
    // Data changes still repaint on their own, exactly once, with no tools attached.
    QTRY_COMPARE(chart.paints.count(), before + 1);
}

// A tool the chart has never heard of is attached as the usual ones are, and hears and draws
// as they do.
void TestChartWidget::aToolOfItsOwn() {
    ShownChart chart(false);
    // attach returns the tool it creates. tool<CountingTool>() finds that same object by its type.
    CountingTool& counting = chart.widget.attach<CountingTool>();
    QCOMPARE(chart.widget.tool<CountingTool>(), &counting);
    // repaint paints synchronously, so the overlay count is already positive on the next line.
    chart.widget.repaint();
    QVERIFY(counting.paints > 0);
    const QImage shown = chart.widget.grab().toImage();
    // One pixel right and down from the centre lies inside the 3×3 square drawn by paintOverlay.
    QCOMPARE(shown.pixelColor(chart.geometry().plot.center() + QPoint(1, 1)), QColor(Qt::magenta));
    chart.widget.data().seriesList()[0]->addPoint(11, 11, Qt::red);
    chart.widget.data().seriesList()[0]->addPoint(12, 12, Qt::red);
    QTRY_COMPARE(counting.changes, 1);  // once per handler, however many points
    QTest::mouseClick(&chart.widget, Qt::LeftButton, {}, chart.plotPoint(0.5, 0.5));
    // Only the press is counted; the release of the same click is ignored by the filter.
    QCOMPARE(counting.presses, 1);
    // Called directly on the widget, which must pass the point unchanged to the attached tool.
    chart.widget.menuRequested(QPoint(5, 6));
    QCOMPARE(counting.menuAt, std::optional<QPoint>(QPoint(5, 6)));
}

// Creates the application object that widget tests need and runs every private slot of
// TestChartWidget.
QTEST_MAIN(TestChartWidget)
#include "test_chart_widget.moc"
