#pragma once
// The heart of the program's icon, drawn for the window icon and for the desktop's icon theme,
// so that the program and its menu entry show the same picture.

#include <QImage>
#include <QSizeF>

class QPainter;

namespace drawings {

// Paints the heart into the box (0, 0)-(64, 52) of the painter's coordinates.
void drawHeart(QPainter& p);
// Scales and moves the painter so that the heart is as large as fits a box of the given size at
// the origin, centred in it; a square leaves transparent padding above and below.
void placeHeart(QPainter& p, QSizeF box);

// 64 x 52 designed pixels, transparent, drawn for `scale` (see drawings.h): the window icon.
QImage heartIcon(qreal scale = 1);
// size x size device pixels, the heart as wide as the square and centred on transparent padding.
QImage heartThemeIcon(int size);

}  // namespace drawings
