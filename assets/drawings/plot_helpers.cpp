/*
 * Builds the fonts and marks the figures share: serif and sans-serif fonts with a fallback family,
 * lines with filled arrow heads, and variable names with a subscript. drawRelation is built from
 * two calls to drawVariable. Both set the painter's font and leave it changed, so a caller drawing
 * plain text afterwards must set its font again, as figure 3 does.
 */
#include "assets/drawings/plot_helpers.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>
#include <cmath>

namespace drawings {

QFont serif(int pixelSize, bool italic) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

QFont sansSerif() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    return font;
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, double head) {
    painter.drawLine(from, to);
    const QLineF line(to, from);
    // The angle points from the tip back along the line; the head's corners lie 0.38 radians,
    // about 22°, either side of it, head pixels from the tip.
    const double angle = std::atan2(line.dy(), line.dx());
    const QPointF a = to + QPointF(std::cos(angle + 0.38) * head, std::sin(angle + 0.38) * head);
    const QPointF b = to + QPointF(std::cos(angle - 0.38) * head, std::sin(angle - 0.38) * head);
    // save and restore keep the caller's pen and brush, since the head is filled in the pen's
    // colour and drawn without an outline.
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF{to, a, b});
    painter.restore();
}

void drawVariable(QPainter& painter, QPointF at, const QString& name, const QString& sub,
                  int pixelSize) {
    const QFont main = serif(pixelSize, true);
    painter.setFont(main);
    painter.drawText(at, name);
    if (sub.isEmpty()) return;
    // The subscript starts one pixel past the name's advance and 0.25 of the size below the
    // baseline; its size uses integer division, so 16 gives 11 and 14 gives 9.
    const double advance = QFontMetricsF(main).horizontalAdvance(name) + 1;
    painter.setFont(serif(pixelSize * 7 / 10, false));
    painter.drawText(at + QPointF(advance, pixelSize * 0.25), sub);
}

void drawRelation(QPainter& painter, QPointF at, const QString& name, const QString& relation,
                  int pixelSize) {
    const QFont main = serif(pixelSize, true);
    const QFont small = serif(pixelSize * 7 / 10);
    const QFont upright = serif(pixelSize);
    const double nameWidth = QFontMetricsF(main).horizontalAdvance(name) + 1;
    // The width of the small "2" puts the relation sign after the first subscript, so for R at 14
    // pixels the text reads R2 > R1.
    const double subWidth = QFontMetricsF(small).horizontalAdvance(QStringLiteral("2"));
    const QString middle = QStringLiteral(" %1 ").arg(relation);
    const double middleWidth = QFontMetricsF(upright).horizontalAdvance(middle);
    drawVariable(painter, at, name, QStringLiteral("2"), pixelSize);
    painter.setFont(upright);
    painter.drawText(at + QPointF(nameWidth + subWidth, 0), middle);
    drawVariable(painter, at + QPointF(nameWidth + subWidth + middleWidth, 0), name,
                 QStringLiteral("1"), pixelSize);
}

}  // namespace drawings
