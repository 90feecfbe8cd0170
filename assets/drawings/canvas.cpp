#include <cmath>

#include "assets/drawings/drawings.h"

namespace drawings {

QSize scaledSize(QSize size, qreal scale) {
    // A scale such as 1.25 is not exact in binary: a product a hair above a whole number is it.
    const auto side = [scale](int designed) {
        return static_cast<int>(std::ceil(designed * scale - 1e-6));
    };
    return {side(size.width()), side(size.height())};
}

QImage canvas(QSize size, qreal scale, QImage::Format format, const QColor& fill) {
    QImage image(scaledSize(size, scale), format);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

QImage whiteCanvas(int width, int height, qreal scale) {
    return canvas({width, height}, scale, QImage::Format_RGB32, Qt::white);
}

}  // namespace drawings
