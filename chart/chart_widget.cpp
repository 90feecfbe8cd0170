#include "chart/chart_widget.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QPainter>
#include <algorithm>

#include "chart/chart_accessible.h"
#include "chart/chart_painter.h"
#include "chart/chart_render.h"
#include "chart/chart_speech.h"
#include "chart/chart_texts.h"
#include "chart/curve_values.h"

namespace chart {

namespace {
constexpr int kFocusMarkWidth = 2;
}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), reading_(new AccessibleReading(this)) {
    // Reached with Tab, so that its menu and readout are there for the keyboard; a click leaves
    // the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    installChartAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every change only marks the chart dirty; Qt paints once when the handler has returned.
    data_.setChangedCallback([this] { invalidate(); });
}

// The tools go first, while the widget they watch is whole.
ChartWidget::~ChartWidget() { tools_.clear(); }

void ChartWidget::viewAnimationChanged(bool running) {
    for (const auto& tool : tools_) tool->viewAnimationChanged(running);
}

void ChartWidget::dragStarted() {
    for (const auto& tool : tools_) tool->dragStarted();
}

void ChartWidget::menuRequested(QPoint at) {
    for (const auto& tool : tools_) tool->menuRequested(at);
}

void ChartWidget::setViewState(const ViewState& view) {
    if (view == view_) return;
    view_ = view;
    invalidate();
    emit viewChanged();
}

const ChartGeometry& ChartWidget::layout() const {
    if (!layout_) layout_ = chartGeometry(rect(), data_, view_);
    return *layout_;
}

const std::vector<CurvePoints>& ChartWidget::curves() const {
    if (!curves_) curves_ = data_.curves();
    return *curves_;
}

void ChartWidget::invalidate() {
    layout_.reset();
    curves_.reset();
    pictureValid_ = false;
    update();
    // The tools hear of it once, after the handler that changes the chart (a build adds
    // hundreds of points) has returned.
    if (!toolsPending_) {
        toolsPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                toolsPending_ = false;
                describe();
                for (const auto& tool : tools_) tool->chartChanged();
            },
            Qt::QueuedConnection);
    }
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    invalidate();
}

void ChartWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The default background is the palette's button face.
    if (event->type() == QEvent::PaletteChange) invalidate();
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (dirty.contains(rect()) && !pictureValid_) {
        // The whole chart is new (a build, a zoom): drawn straight onto the widget; the picture
        // for the tools' small repaints is made when one first needs it.
        drawChart(painter, layout(), data_, view_);
    } else {
        const qreal ratio = devicePixelRatioF();
        if (!pictureValid_ || picture_.size() != size() * ratio) {
            picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            picture_.setDevicePixelRatio(ratio);
            QPainter onPicture(&picture_);
            drawChart(onPicture, layout(), data_, view_);
            pictureValid_ = true;
        }
        painter.drawImage(dirty, picture_,
                          QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
    }
    for (const auto& tool : tools_) tool->paintOverlay(painter);
    // The focus mark only while the keyboard is on the chart, otherwise it is drawn as ever: a
    // frame in the selection colour inside the edge, plain to see on so large a control (the
    // style's own mark is a faint line there).
    if (hasFocus()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusMarkWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
        painter.restore();
    }
}

void ChartWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ChartWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ChartWidget::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse's right click is a tool's (a drag scrolls); the menu key asks for the menu at
    // the plot.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) menuRequested(layout().plot.center());
}

QString ChartWidget::title() const { return chartTitle(data_); }

void ChartWidget::describe() {
    const ChartSettings& s = data_.settings();
    QString description =
        chartText(QT_TRANSLATE_NOOP("Chart", "%1 от %2")).arg(s.leftAxis.title, s.bottomAxis.title);
    // The results over the time shown, as the values window gives them.
    const ChartGeometry& g = layout();
    const AxisRange shown = g.bottomMap.range();
    std::vector<CurvePoints> within = curves();
    for (CurvePoints& curve : within)
        curve.points = pointsWithin(curve.points, shown.minimum, shown.maximum);
    const QStringList results = spokenResults(within, s.readings, g.bottomTexts, g.leftTexts);
    QStringList names;
    for (const CurvePoints& curve : curves()) {
        if (!curve.points.empty()) names << curve.spokenName;
    }
    if (!results.isEmpty()) {
        description += QStringLiteral(". ") + results.join(QStringLiteral("; "));
    } else {
        QStringList titles;
        for (const CurveDefinition& curve : data_.curveDefinitions())
            titles << curve.legendRow->title().trimmed();
        if (!titles.isEmpty()) {
            description += chartText(QT_TRANSLATE_NOOP("Chart", ". Кривые: %1"))
                               .arg(titles.join(QStringLiteral(", ")));
        }
    }
    const QString name =
        names.isEmpty() ? title()
                        : QStringLiteral("%1: %2").arg(title(), names.join(QStringLiteral(", ")));
    if (name != accessibleName()) setAccessibleName(name);
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

void ChartWidget::announce(const QString& text, const QRect& where) { reading_->say(text, where); }

}  // namespace chart
