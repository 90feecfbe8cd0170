/*
 * Turns the heart drawing into icon files: an SVG for the desktop icon theme and a Windows .ico
 * that holds a PNG image for each size in kWindowsIconSizes. Both paint through placeHeart and
 * drawHeart, so the vector and raster icons show one picture.
 */
#include "assets/generate/icon_files.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <vector>

#include "assets/drawings/heart.h"

namespace generate {

QByteArray heartThemeSvg() {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(64, 64));
    generator.setViewBox(QRect(0, 0, 64, 64));
    generator.setTitle(QStringLiteral("Сердце"));
    {
        QPainter p(&generator);
        drawings::placeHeart(p, QSizeF(64, 64));
        drawings::drawHeart(p);
    }
    return svg;
}

QByteArray heartWindowsIcon() {
    // The ICONDIR header, one 16-byte entry per size, then the images (Windows reads PNG ones).
    std::vector<QByteArray> images;
    for (const int size : kWindowsIconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        QImageWriter writer(&buffer, "png");
        writer.write(drawings::heartThemeIcon(size).convertToFormat(QImage::Format_ARGB32));
        images.push_back(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The header is reserved 0, type 1 for an icon, then the number of images.
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The images follow the 6-byte header and the 16-byte entries: with three sizes the first
    // image begins at 6 + 48 = 54.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = kWindowsIconSizes[i];
        // Each entry is width, height, colour count 0, reserved 0, one plane, 32 bits per pixel,
        // the PNG's byte length and its offset, which then advances past it.
        out << quint8(size % 256) << quint8(size % 256)  // 0 stands for 256
            << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(images[i].size())
            << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images) out.writeRawData(image.constData(), int(image.size()));
    return ico;
}

}  // namespace generate
