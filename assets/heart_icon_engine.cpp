/*
 * Serves the application icon through Qt's icon engine. pixmap returns the committed image
 * untouched when asked for exactly its size; otherwise it paints the heart afresh on a transparent
 * image of the requested size. paint converts its target rectangle to device pixels with the
 * painter's device ratio and then goes through pixmap, so both paths make the same choice.
 */
#include "assets/heart_icon_engine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "assets/drawings/drawings.h"
#include "assets/drawings/heart.h"

namespace assets {

HeartIconEngine::HeartIconEngine(QImage committed) : committed_(std::move(committed)) {}

void HeartIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
    // A painter without a device counts as ratio 1, so the rectangle is used as device pixels.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap shown = pixmap(drawings::scaledSize(rect.size(), ratio), mode, state);
    shown.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), shown);
}

QPixmap HeartIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    // Example: at kIconSize 64×52 the stored pixels come back as they are; at 128×104, such as on
    // a screen of ratio 2, placeHeart sets the painter up for that size and drawHeart paints anew.
    if (size == committed_.size()) return QPixmap::fromImage(committed_);
    // An empty size yields a null pixmap before any image is allocated.
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawings::placeHeart(painter, QSizeF(size));
    drawings::drawHeart(painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QList<QSize> HeartIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    // The designed size comes first, then one scaled size for each screen ratio not already
    // listed, so two screens at the same ratio add a single entry.
    QList<QSize> sizes{committed_.size()};
    for (const QScreen* const screen : QGuiApplication::screens()) {
        const QSize scaled = drawings::scaledSize(committed_.size(), screen->devicePixelRatio());
        if (!sizes.contains(scaled)) sizes.append(scaled);
    }
    return sizes;
}

QIconEngine* HeartIconEngine::clone() const { return new HeartIconEngine(committed_); }

QString HeartIconEngine::key() const { return QStringLiteral("HeartIconEngine"); }

}  // namespace assets
