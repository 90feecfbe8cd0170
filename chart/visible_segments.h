#pragma once
// The segments a series draws, walked once for whoever needs them: the painter, in 2-D and 3-D,
// and the view's hit testing. Segments are cut to a rectangle in double precision before
// anything reaches QPainter, so that points far outside the plot neither overflow pixel
// arithmetic nor cost drawing time.

#include <QPointF>
#include <QRectF>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"
#include "chart/chart_view.h"

namespace chart {

// Cohen-Sutherland: the part of a..b inside `box` (edges included), or nothing. Each end is
// moved onto the edge it lies beyond by interpolating from the other end, which keeps
// vertical and horizontal lines exact even from ends far away.
inline std::optional<std::pair<QPointF, QPointF>> clipSegment(QPointF a, QPointF b,
                                                              const QRectF& box) {
    enum : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    const auto code = [&](QPointF p) {
        return (p.x() < box.left()    ? Left
                : p.x() > box.right() ? Right
                                      : 0) |
               (p.y() < box.top()      ? Top
                : p.y() > box.bottom() ? Bottom
                                       : 0);
    };
    int codeA = code(a);
    int codeB = code(b);
    for (int guard = 0; guard < 8; ++guard) {
        if ((codeA | codeB) == 0) {
            return std::pair{a, b};
        }
        if ((codeA & codeB) != 0) {
            return std::nullopt;
        }
        const bool moveA = codeA != 0;
        const QPointF from = moveA ? b : a;
        QPointF& p = moveA ? a : b;
        const int out = moveA ? codeA : codeB;
        if (out & (Top | Bottom)) {
            const double y = out & Top ? box.top() : box.bottom();
            p = QPointF(from.x() + (p.x() - from.x()) * ((y - from.y()) / (p.y() - from.y())), y);
        } else {
            const double x = out & Left ? box.left() : box.right();
            p = QPointF(x, from.y() + (p.y() - from.y()) * ((x - from.x()) / (p.x() - from.x())));
        }
        (moveA ? codeA : codeB) = code(p);
    }
    return std::nullopt;
}

inline bool samePixel(QPointF a, QPointF b) {
    return std::round(a.x()) == std::round(b.x()) && std::round(a.y()) == std::round(b.y());
}

// Walks the segments of a series drawn on the plane `depth` pixels behind the front plane:
// between neighbouring points that fall on different pixels there (a segment within one pixel
// is drawn as nothing), cut to `box`. `visit(from, to, end)` gets each part inside the box and
// the index of the point where its segment ends, and returns false to stop the walk. Returns
// whether the series draws any segment at all, inside the box or not.
template <class Visit>
bool walkVisibleSegments(const ChartGeometry& g, const std::vector<ChartPoint>& points,
                         double depth, const QRectF& box, Visit&& visit) {
    if (points.size() < 2) return false;
    bool drawn = false;
    QPointF previous = pixelAt(g, {points.front().x, points.front().y}, depth);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF current = pixelAt(g, {points[i].x, points[i].y}, depth);
        if (!samePixel(previous, current)) {
            drawn = true;
            if (const auto part = clipSegment(previous, current, box)) {
                if (!visit(part->first, part->second, i)) return true;
            }
        }
        previous = current;
    }
    return drawn;
}

}  // namespace chart
