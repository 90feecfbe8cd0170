// Drawing a chart, in the order: background, title, legend, walls and frame, axes with labels
// and grid, then the series in list order.

#include "chart/chart_painter.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "chart/chart_metrics.h"
#include "chart/chart_view.h"
#include "chart/visible_segments.h"

namespace chart {

namespace {

using namespace metrics;

// std::lround rounds halves away from zero, so (2.5, -1.5) becomes (3, -2); this snaps segment
// ends and ribbon corners to whole pixels.
QPoint rounded(QPointF p) {
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

// The fill covers the whole rectangle; the edge is added only when the caller's DrawOptions ask
// for it.
void drawBackground(QPainter& painter, const QRect& rect, const QColor& background, bool edge) {
    painter.fillRect(rect, background);
    if (!edge) return;
    // A thin raised edge: light above and left, dark below and right.
    painter.setPen(Qt::white);
    // QRect's right() and bottom() are the last pixels inside, so all four lines lie on the
    // rectangle's outermost pixels; the grey lines come second and so own the top-right and
    // bottom-left corners.
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void drawTitle(QPainter& painter, const ChartGeometry& g, const ChartSettings& settings) {
    painter.setFont(settings.titleFont);
    painter.setPen(settings.titleColor);
    const QFontMetrics fm(settings.titleFont);
    // Half the depth is added so that in 3-D the lines centre over the plot and its back plane
    // together: with plot 50..449 and depth 20 the centre is (50 + 449 + 20) / 2 = 259.
    const int centre = (g.plot.left() + g.plot.right() + g.depth) / 2;
    int top = g.titleTop;
    for (const QString& line : settings.title) {
        // Each line's top sits at `top`, its baseline one ascent lower; the step is the geometry's
        // line height, so an empty line still moves the next one down.
        painter.drawText(centre - fm.horizontalAdvance(line) / 2, top + fm.ascent(), line);
        top += g.titleLineHeight;
    }
}

void drawLegend(QPainter& painter, const ChartGeometry& g, const ChartData& data) {
    // A null legend box means the layout found no legend to show.
    if (g.legendBox.isNull()) {
        return;
    }
    const QRect& box = g.legendBox;
    // The black copy offset by the shadow size is painted first and the white box over it, so only
    // a strip right of and below the box stays black.
    painter.fillRect(box.translated(kLegendShadow, kLegendShadow), Qt::black);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // Shrunk by one pixel because a one-pixel pen outlines a QRect one pixel beyond its width and
    // height.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setFont(legendFont());
    const bool view3D = data.settings().view3D;
    for (const LegendRow& row : g.legendRows) {
        // The row's seriesIndex indexes seriesList directly, so every legend row must name an
        // existing series.
        const LineSeries& series = *data.seriesList()[row.seriesIndex];
        if (view3D) {
            // In 3-D the sample is a swatch in the series colour, outlined only while its line is
            // visible; in 2-D it is a line through the sample's middle, drawn only while visible;
            // the title is drawn in both cases.
            painter.setPen(series.lineVisible() ? QPen(Qt::black) : QPen(Qt::NoPen));
            painter.setBrush(series.seriesColor());
            painter.drawRect(row.sample.adjusted(0, 0, -1, -1));
            painter.setBrush(Qt::NoBrush);
        } else if (series.lineVisible()) {
            painter.setPen(series.seriesColor());
            const int y = row.sample.center().y();
            painter.drawLine(row.sample.left(), y, row.sample.right(), y);
        }
        painter.setPen(Qt::black);
        painter.drawText(row.text, series.title());
    }
}

void drawWalls(QPainter& painter, const ChartGeometry& g, const ChartSettings& settings) {
    const QRect& p = g.plot;
    const int d = g.depth;
    painter.setPen(Qt::black);
    // The walls go from the plot's front edges to copies moved d right and d up; with depth 0 no
    // wall is drawn and the back plane is the plot itself.
    if (d > 0) {
        painter.setBrush(settings.bottomWallColor);
        painter.drawPolygon(
            QPolygon({p.bottomLeft(), p.bottomRight(), p.bottomRight() + QPoint(d, -d),
                      p.bottomLeft() + QPoint(d, -d)}));
        painter.setBrush(settings.leftWallColor);
        painter.drawPolygon(QPolygon({p.bottomLeft(), p.topLeft(), p.topLeft() + QPoint(d, -d),
                                      p.bottomLeft() + QPoint(d, -d)}));
        painter.setBrush(Qt::NoBrush);
    }
    // The frame: of the plot in 2-D, of the back plane in 3-D.
    const QRect back = p.translated(d, -d);
    // With d = 10 the frame is the plot moved 10 right and 10 up; the width and height less one
    // keep its right and bottom lines on the last pixels inside.
    painter.drawRect(back.left(), back.top(), back.width() - 1, back.height() - 1);
}

QPen gridPen(const QColor& color) {
    QPen pen(color, 1, Qt::DotLine);
    return pen;
}

void drawAxes(QPainter& painter, const ChartGeometry& g, const ChartSettings& settings) {
    const QRect& p = g.plot;
    const int d = g.depth;
    const QFontMetrics fm(labelFont());
    const QPen tickPen(QColor(128, 128, 128));

    // Grid first, so that ticks and labels stay clean.
    painter.setPen(gridPen(settings.leftAxis.gridColor));
    for (const double v : g.leftLabels) {
        const int y = static_cast<int>(std::lround(g.leftMap.toPixel(v)));
        // A grid line on or beyond the frame's top or bottom would lie over the frame, so it is
        // skipped; its tick and label are still drawn below.
        if (y <= p.top() || y >= p.bottom()) {
            continue;
        }
        if (d > 0) {
            // In 3-D each grid line first crosses the left wall diagonally and then runs across
            // the back plane d pixels higher; the one-pixel insets keep both ends off the frame
            // lines.
            painter.drawLine(p.left() + 1, y - 1, p.left() + d - 1, y - d + 1);
        }
        painter.drawLine(p.left() + d + 1, y - d, p.right() + d - 1, y - d);
    }
    painter.setPen(gridPen(settings.bottomAxis.gridColor));
    for (const double v : g.bottomLabels) {
        const int x = static_cast<int>(std::lround(g.bottomMap.toPixel(v)));
        if (x <= p.left() || x >= p.right()) {
            continue;
        }
        if (d > 0) {
            painter.drawLine(x + 1, p.bottom() - 1, x + d - 1, p.bottom() - d + 1);
        }
        // Vertical grid lines stand on the back plane, shifted d right and d up, with the same
        // insets from the frame.
        painter.drawLine(x + d, p.bottom() - d - 1, x + d, p.top() - d + 1);
    }

    painter.setFont(labelFont());
    // leftTexts and bottomTexts are read by the label's index, so each must hold a text for every
    // label value.
    for (std::size_t i = 0; i < g.leftLabels.size(); ++i) {
        const int y = static_cast<int>(std::lround(g.leftMap.toPixel(g.leftLabels[i])));
        painter.setPen(tickPen);
        painter.drawLine(p.left() - kTickLength, y, p.left() - 1, y);
        const QString& text = g.leftTexts[i];
        painter.setPen(Qt::black);
        // The label ends one label gap left of the tick, and its baseline y - height / 2 + ascent
        // centres the text vertically on the tick.
        painter.drawText(p.left() - kTickLength - kLabelGap - fm.horizontalAdvance(text),
                         y - fm.height() / 2 + fm.ascent(), text);
    }
    for (std::size_t i = 0; i < g.bottomLabels.size(); ++i) {
        const int x = static_cast<int>(std::lround(g.bottomMap.toPixel(g.bottomLabels[i])));
        painter.setPen(tickPen);
        painter.drawLine(x, p.bottom() + 1, x, p.bottom() + kTickLength);
        const QString& text = g.bottomTexts[i];
        painter.setPen(Qt::black);
        painter.drawText(x - fm.horizontalAdvance(text) / 2,
                         p.bottom() + kTickLength + kLabelGap + fm.ascent(), text);
    }

    // Axis titles: below the bottom labels, and upward left of the left labels.
    const Axis& bottom = settings.bottomAxis;
    if (!bottom.title.isEmpty()) {
        const QFontMetrics tfm(bottom.titleFont);
        painter.setFont(bottom.titleFont);
        painter.setPen(bottom.titleColor);
        painter.drawText(
            (p.left() + p.right()) / 2 - tfm.horizontalAdvance(bottom.title) / 2,
            p.bottom() + kTickLength + kLabelGap + fm.height() + kAxisTitleGap + tfm.ascent(),
            bottom.title);
    }
    const Axis& left = settings.leftAxis;
    if (!left.title.isEmpty()) {
        const QFontMetrics tfm(left.titleFont);
        painter.save();
        painter.setFont(left.titleFont);
        painter.setPen(left.titleColor);
        // The origin is moved to the chart's left edge plus its margins at the plot's vertical
        // middle; after turning by -90 degrees the text runs upward, the x of -advance / 2 centres
        // it on that middle, and a y of ascent places the glyphs to the right of the origin.
        painter.translate(QPoint(g.chart.left() + kEdge + kMargin, (p.top() + p.bottom()) / 2));
        painter.rotate(-90);
        painter.drawText(-tfm.horizontalAdvance(left.title) / 2, tfm.ascent(), left.title);
        // restore undoes the translation and rotation for everything drawn later.
        painter.restore();
    }
}

QRectF plotBox(const ChartGeometry& g) {
    // Built from the corner pixels, so QRect(10, 10, 100, 50) gives 10..109 by 10..59 rather than
    // ending at 110 and 60.
    return QRectF(QPointF(g.plot.left(), g.plot.top()), QPointF(g.plot.right(), g.plot.bottom()));
}

// Calls segment(from, to, colour) for each segment of a 2-D series that is drawn: between
// neighbouring points that fall on different pixels, cut to the plot, in the colour of the
// point where it ends.
template <class Segment>
void forEachSegment2D(const ChartGeometry& g, const LineSeries& series, bool exact,
                      Segment&& segment) {
    if (!series.lineVisible()) {
        return;
    }
    const auto& points = series.points();
    walkVisibleSegments(g, points, 0, plotBox(g), [&](QPointF from, QPointF to, std::size_t end) {
        // Exact output keeps sub-pixel ends for antialiased drawing; otherwise both ends are
        // rounded so one-pixel aliased lines fall on whole pixels.
        if (exact) {
            segment(from, to, points[end].color);
        } else {
            segment(QPointF(rounded(from)), QPointF(rounded(to)), points[end].color);
        }
        return true;
    });
}

// One pixel wide segments, each in the colour of the point where it ends.
void drawSeries2D(QPainter& painter, const ChartGeometry& g, const LineSeries& series, bool exact) {
    // The pen changes only when the colour changes, so a run of same-coloured segments shares one
    // pen.
    QColor penColor = Qt::transparent;
    forEachSegment2D(g, series, exact, [&](QPointF from, QPointF to, const QColor& colour) {
        if (colour != penColor) {
            penColor = colour;
            painter.setPen(QPen(penColor, 1));
        }
        painter.drawLine(from, to);
    });
}

// The same segments as paths, one per colour, each piece a subpath: a curve drawn by several
// series stays one object in a drawing program.
void drawPaths2D(QPainter& painter, const ChartGeometry& g,
                 const std::vector<const LineSeries*>& pieces, bool exact) {
    std::vector<std::pair<QColor, QPainterPath>> paths;
    for (const LineSeries* const series : pieces) {
        // `path` restarts empty for each piece, so every piece opens a path of its own, and a
        // colour change within it opens another.
        QPainterPath* path = nullptr;
        forEachSegment2D(g, *series, exact, [&](QPointF from, QPointF to, const QColor& colour) {
            if (!path || paths.back().first != colour) {
                paths.emplace_back(colour, QPainterPath());
                path = &paths.back().second;
                path->moveTo(from);
            } else if (path->currentPosition() != from) {
                path->moveTo(from);
            }
            path->lineTo(to);
        });
    }
    // Without a brush the paths are only stroked; a brush would fill the areas their subpaths
    // enclose.
    painter.setBrush(Qt::NoBrush);
    for (const auto& [colour, path] : paths) {
        painter.setPen(QPen(colour, 1));
        painter.drawPath(path);
    }
}

// Vector output: each curve is drawn, as one path, where its last piece stands in the series
// order; a series of no curve as a path of its own.
void drawVectorSeries2D(QPainter& painter, const ChartGeometry& g, const ChartData& data,
                        bool exact) {
    const auto& list = data.seriesList();
    const auto& curves = data.curveDefinitions();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const LineSeries* const series = list[i].get();
        const auto curve = std::find_if(curves.begin(), curves.end(), [&](const auto& c) {
            return std::find(c.pieces.begin(), c.pieces.end(), series) != c.pieces.end();
        });
        if (curve == curves.end()) {
            drawPaths2D(painter, g, {series}, exact);
            continue;
        }
        // The piece of the curve that comes last in the series list.
        const auto lastPiece = std::max_element(
            curve->pieces.begin(), curve->pieces.end(), [&](const auto* a, const auto* b) {
                const auto at = [&](const LineSeries* s) {
                    return std::find_if(list.begin(), list.end(),
                                        [&](const auto& item) { return item.get() == s; });
                };
                return at(a) < at(b);
            });
        // Earlier pieces draw nothing; the whole curve is drawn when its last-listed piece is
        // reached. With series A, B, C and a curve of pieces C and A, A draws nothing, B draws its
        // own path, and C draws the curve, which then lies over B.
        if (*lastPiece == series) drawPaths2D(painter, g, curve->pieces, exact);
    }
}

// Ribbons across the series' slice of the depth, filled with the colour of the end point.
void drawSeries3D(QPainter& painter, const ChartGeometry& g, const LineSeries& series, int index,
                  int count) {
    const auto& points = series.points();
    // A ribbon needs a segment, so a series of fewer than two points draws nothing in 3-D.
    if (points.size() < 2) {
        return;
    }
    // Each series takes its own slice of the depth, found from its index among all series, and its
    // ribbons are shifted up and right by the slice's front and back offsets, as the walls are.
    const DepthSlice slice = seriesSlice(g, index, count);
    const QPointF toFront(slice.front, -slice.front);
    const QPointF toBack(slice.back, -slice.back);
    painter.setPen(series.lineVisible() ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    walkVisibleSegments(g, points, 0, plotBox(g), [&](QPointF a, QPointF b, std::size_t end) {
        QColor fill = points[end].color;
        // A rising ribbon shows its underside: darker where shading is on.
        if (series.shade3D() && std::round(b.y()) < std::round(a.y())) {
            // A factor of 150 gives two-thirds of the colour's brightness.
            fill = fill.darker(150);
        }
        painter.setBrush(fill);
        const QPoint quad[4] = {rounded(a + toFront), rounded(b + toFront), rounded(b + toBack),
                                rounded(a + toBack)};
        painter.drawPolygon(quad, 4);
        return true;
    });
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

void drawChart(QPainter& painter, const ChartGeometry& g, const ChartData& data,
               const ViewState& view, const DrawOptions& options) {
    const ChartSettings& settings = data.settings();
    // save and restore return the caller's painter exactly as it was, whatever the steps set in
    // between.
    painter.save();
    // Background, frame, grid and labels are drawn without antialiasing so that one-pixel lines
    // and fills land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawBackground(painter, g.chart, settings.backgroundColour(), options.edge);
    drawTitle(painter, g, settings);
    drawLegend(painter, g, data);
    drawWalls(painter, g, settings);
    drawAxes(painter, g, settings);
    const auto& list = data.seriesList();
    const int count = static_cast<int>(list.size());
    // Only a zoomed 3-D view is clipped, to the frame, so ribbons past the zoomed range never
    // cover the walls.
    if (settings.view3D && (view.bottom || view.left)) {
        // Cut where the zoomed ranges end, as in 2-D: at the frame, never over the walls.
        painter.setClipRect(g.frame());
    }
    if (!settings.view3D && options.exact) painter.setRenderHint(QPainter::Antialiasing, true);
    // Vector output groups 2-D curves into paths; 3-D is always drawn series by series.
    if (!settings.view3D && options.vector) {
        drawVectorSeries2D(painter, g, data, options.exact);
    } else {
        // Series are drawn in list order, so later series cover earlier ones; in 3-D the index
        // also picks the depth slice.
        for (int i = 0; i < count; ++i) {
            if (settings.view3D) {
                drawSeries3D(painter, g, *list[i], i, count);
            } else {
                drawSeries2D(painter, g, *list[i], options.exact);
            }
        }
    }
    painter.restore();
}

}  // namespace chart
