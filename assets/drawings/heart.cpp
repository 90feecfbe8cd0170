/*
 * Draws the program's heart as vector paths in a fixed 64 x 52 box and puts it on images.
 * drawHeart paints only in that box and saves and restores the painter, so a transform set before
 * the call still holds afterwards. placeHeart sets up that transform when the target has another
 * size. heartIcon lets canvas apply the scale, while heartThemeIcon fits the heart to a square
 * with placeHeart.
 */
#include "assets/drawings/heart.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "assets/drawings/drawings.h"

namespace drawings {

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 52;

}  // namespace

void placeHeart(QPainter& p, QSizeF box) {
    // The smaller ratio keeps the whole heart inside: for a 64 x 64 box it is min(1, 64/52) = 1,
    // leaving (64 − 52) / 2 = 6 pixels above and below.
    const double scale = std::min(box.width() / kWidth, box.height() / kHeight);
    p.translate((box.width() - kWidth * scale) / 2, (box.height() - kHeight * scale) / 2);
    p.scale(scale, scale);
}

void drawHeart(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(90, 10, 16), 1.2);

    // Great vessels on top: the aortic arch and the pulmonary trunk.
    p.setPen(outline);
    // The vessels are painted before the body, whose path, drawn later, covers their lower ends.
    p.setBrush(QColor(196, 40, 48));
    QPainterPath arch(QPointF(26, 20));
    arch.lineTo(26, 9);
    arch.cubicTo(26, 1, 44, 0, 45, 9);
    arch.lineTo(45, 14);
    arch.lineTo(39, 14);
    arch.lineTo(39, 10);
    arch.cubicTo(38, 6, 33, 6, 33, 10);
    arch.lineTo(33, 20);
    arch.closeSubpath();
    p.drawPath(arch);
    p.drawRect(QRectF(28, 1, 3, 5));
    p.drawRect(QRectF(33, 0, 3, 5));
    p.drawRect(QRectF(38, 1, 3, 5));
    p.setBrush(QColor(70, 90, 190));
    p.drawRect(QRectF(17, 8, 7, 14));  // superior vena cava

    // Body of the heart, tilted with its apex down and to the left of the patient.
    QPainterPath body(QPointF(18, 22));
    body.cubicTo(10, 30, 14, 40, 24, 45);
    body.cubicTo(32, 49, 40, 51, 46, 50);
    body.cubicTo(54, 44, 58, 32, 54, 22);
    body.cubicTo(50, 14, 40, 16, 34, 19);
    body.cubicTo(28, 16, 22, 17, 18, 22);
    // The light stop sits at (30, 28) and the darkest is reached 30 units away, around the lower
    // right edge of the body.
    QRadialGradient shade(QPointF(30, 28), 30);
    shade.setColorAt(0.0, QColor(236, 88, 88));
    shade.setColorAt(0.6, QColor(198, 30, 40));
    shade.setColorAt(1.0, QColor(140, 14, 24));
    p.setBrush(shade);
    p.drawPath(body);
    // The groove between the ventricles, with its vessel.
    p.setPen(QPen(QColor(120, 16, 24), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath groove(QPointF(34, 21));
    groove.cubicTo(36, 30, 40, 40, 45, 49);
    p.drawPath(groove);
    p.setPen(QPen(QColor(255, 170, 160, 170), 2));
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock: a 70° sweep from
    // 100° puts the highlight on the upper left of the 14-unit circle.
    p.drawArc(QRectF(18, 24, 14, 14), 100 * 16, 70 * 16);  // highlight
    p.restore();
}

QImage heartIcon(qreal scale) {
    // The transparent fill keeps the area around the heart's outline see-through in the icon.
    QImage image = canvas({kWidth, kHeight}, scale, QImage::Format_ARGB32, Qt::transparent);
    QPainter p(&image);
    drawHeart(p);
    return image;
}

QImage heartThemeIcon(int size) {
    // No scale applies here: size is already in device pixels, and placeHeart does the fitting.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    placeHeart(p, QSizeF(size, size));
    drawHeart(p);
    return image;
}

}  // namespace drawings
