/*
 * Converts between values and pixels on a layout in which each series lies on its own depth plane,
 * shifted right and up by that depth, and makes new views from gestures. A zoom rectangle is read
 * on the plane of the curve found under it; a scroll moves both axis ranges by the values the
 * moved pixels cover.
 */
#include "chart/chart_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/visible_segments.h"

namespace chart {

namespace {

AxisRange ordered(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

DepthSlice seriesSlice(const ChartGeometry& g, int index, int count) {
    // Without depth or series every slice is zero, so all curves lie on the front plane.
    if (g.depth == 0 || count <= 0) {
        return {};
    }
    // Example: depth 30 with 3 series gives index 0 the slice 20–30 and index 2 the slice 0–10;
    // the last series is in front.
    return {g.depth * static_cast<double>(count - 1 - index) / count,
            g.depth * static_cast<double>(count - index) / count};
}

QPointF pixelAt(const ChartGeometry& g, QPointF value, double depth) {
    // The clamp keeps infinities out of the point, so that arithmetic on it stays finite.
    constexpr double kFar = 1e300;  // toPixel may overflow to infinity near the double range
    return QPointF(std::clamp(g.bottomMap.toPixel(value.x()), -kFar, kFar) + depth,
                   std::clamp(g.leftMap.toPixel(value.y()), -kFar, kFar) - depth);
}

QPointF valueAt(const ChartGeometry& g, QPointF pixel, double depth) {
    // The inverse of pixelAt: the depth is taken back off before the maps are read.
    return QPointF(g.bottomMap.toValue(pixel.x() - depth), g.leftMap.toValue(pixel.y() + depth));
}

double planeUnder(const ChartGeometry& g, const ChartData& data, const QRectF& rect) {
    if (g.depth == 0) {
        return 0;
    }
    const auto& list = data.seriesList();
    const int count = static_cast<int>(list.size());
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = -std::numeric_limits<double>::infinity();
    // From the front, where a curve covers those behind it.
    for (int i = count - 1; i >= 0; --i) {
        const DepthSlice slice = seriesSlice(g, i, count);
        const double plane = slice.middle();
        bool inside = false;
        const bool drawn =
            walkVisibleSegments(g, list[i]->points(), plane, rect, [&](QPointF, QPointF, auto) {
                inside = true;
                return false;
            });
        if (inside) {
            return plane;
        }
        // Series the walk reports as drawn widen the span used when no curve lies inside the
        // rectangle.
        if (drawn) {
            nearest = std::min(nearest, slice.front);
            farthest = std::max(farthest, slice.back);
        }
    }
    // Example: drawn slices 0–10 and 20–30 give 15; with none drawn, the front plane 0.
    return nearest <= farthest ? (nearest + farthest) / 2 : 0;
}

ViewState zoomedView(const ChartGeometry& g, const ChartData& data, QPoint from, QPoint to) {
    // Normalized, because a drag may go in any direction.
    const double plane = planeUnder(g, data, QRectF(QPointF(from), QPointF(to)).normalized());
    const QPointF a = valueAt(g, from, plane);
    const QPointF b = valueAt(g, to, plane);
    // Each range is put in order, so its minimum stays below its maximum whichever way the drag
    // went.
    return {ordered(a.x(), b.x()), ordered(a.y(), b.y())};
}

ViewState scrolledView(const ChartGeometry& g, QPoint moved) {
    // The scale is the same on every plane, so the front plane serves all of them.
    const auto shift = [](const ScaleMap& map, int pixels) {
        // Example: at 10 pixels per unit, with values rising with pixels, 20 pixels give a delta
        // of −2, and the range moves down by 2.
        const double delta = map.toValue(map.start()) - map.toValue(map.start() + pixels);
        return AxisRange{map.range().minimum + delta, map.range().maximum + delta};
    };
    return {shift(g.bottomMap, moved.x()), shift(g.leftMap, moved.y())};
}

}  // namespace chart
