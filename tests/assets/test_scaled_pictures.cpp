// The pictures and the icon on screens of every scale: at 1 the committed pixels, at any other
// scale drawn anew for it, as large as the designed size times the scale, with no sign of being
// the committed pixels enlarged, and still the same picture.

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "assets/pictures.h"

namespace {

struct Variant {
    assets::Picture picture;
    bool english;
    QString name;
};

std::vector<Variant> variants() {
    std::vector<Variant> all;
    for (const assets::PictureFile& file : assets::pictureFiles()) {
        all.push_back({file.picture, false, QString::fromLatin1(file.resource)});
        if (file.englishResource)
            all.push_back({file.picture, true, QString::fromLatin1(file.englishResource)});
    }
    return all;
}

QImage committed(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QImage::fromData(file.readAll(), "png").convertToFormat(QImage::Format_RGB32);
}

QImage load(assets::Picture picture, bool english, qreal scale) {
    assets::useEnglishPictures(english);
    QImage image = assets::loadPicture(picture, scale);
    assets::useEnglishPictures(false);
    return image;
}

// The picture softened by a 3 x 3 binomial filter: letters drawn at the designed size are hinted
// to its pixel grid, and their stems stand a part of a pixel away from those of letters drawn
// finer and reduced; the filter leaves what the eye sees.
QImage softened(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage result(source.size(), QImage::Format_RGB32);
    const auto at = [&](int x, int y) {
        return source.pixel(std::clamp(x, 0, source.width() - 1),
                            std::clamp(y, 0, source.height() - 1));
    };
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            int sums[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int weight = (dx ? 1 : 2) * (dy ? 1 : 2);
                    const QRgb p = at(x + dx, y + dy);
                    sums[0] += weight * qRed(p);
                    sums[1] += weight * qGreen(p);
                    sums[2] += weight * qBlue(p);
                }
            }
            result.setPixel(x, y, qRgb((sums[0] + 8) / 16, (sums[1] + 8) / 16, (sums[2] + 8) / 16));
        }
    }
    return result;
}

// Peak signal-to-noise ratio of two pictures of one size, softened, in decibels.
double psnr(const QImage& first, const QImage& second) {
    const QImage a = softened(first);
    const QImage b = softened(second);
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += d * d;
        }
    }
    const double mean = squares / (3.0 * a.width() * a.height());
    return mean == 0 ? 100 : 10 * std::log10(255.0 * 255.0 / mean);
}

// Whether two colours differ as an edge does, not as the faint artefacts of a JPEG file.
bool unlike(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) > 48;
}

// Of the aligned 2 x 2 blocks of a picture drawn at twice the size, those over the edges of the
// picture at its size (a pixel unlike one of its neighbours): the share of them that are of one
// colour. In the pixels of the picture at its size doubled, all are.
double uniformShareOverEdges(const QImage& doubleSize, const QImage& single) {
    int edges = 0;
    int uniform = 0;
    for (int y = 1; y + 1 < single.height(); ++y) {
        for (int x = 1; x + 1 < single.width(); ++x) {
            const QRgb p = single.pixel(x, y);
            if (!unlike(single.pixel(x - 1, y), p) && !unlike(single.pixel(x + 1, y), p) &&
                !unlike(single.pixel(x, y - 1), p) && !unlike(single.pixel(x, y + 1), p))
                continue;
            ++edges;
            const QRgb q = doubleSize.pixel(2 * x, 2 * y);
            if (doubleSize.pixel(2 * x + 1, 2 * y) == q &&
                doubleSize.pixel(2 * x, 2 * y + 1) == q &&
                doubleSize.pixel(2 * x + 1, 2 * y + 1) == q)
                ++uniform;
        }
    }
    return edges ? double(uniform) / edges : 1.0;
}

// The icon as a window shows it on a white ground.
QImage onWhite(const QImage& image) {
    QImage ground(image.size(), QImage::Format_RGB32);
    ground.fill(Qt::white);
    QPainter painter(&ground);
    QImage unscaled = image;
    unscaled.setDevicePixelRatio(1);
    painter.drawImage(0, 0, unscaled);
    return ground;
}

QImage doubled(const QImage& image) {
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

class ScaledPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyPictureAtEveryScale_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<qreal>("scale");
        for (const Variant& variant : variants()) {
            for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
                QTest::addRow("%s at %g", qPrintable(variant.name.section('/', -1)), scale)
                    << static_cast<int>(variant.picture) << variant.english << variant.name
                    << scale;
            }
        }
    }
    void everyPictureAtEveryScale() {
        QFETCH(int, picture);
        QFETCH(bool, english);
        QFETCH(QString, resource);
        QFETCH(qreal, scale);
        const auto id = static_cast<assets::Picture>(picture);
        const QSize designed = assets::pictureFile(id).size;
        const QImage image = load(id, english, scale);
        const QImage original = committed(resource);
        QCOMPARE(original.size(), designed);
        // Device pixels: the designed size times the scale, a part of a pixel counted whole.
        QCOMPARE(image.size(), QSize(std::ceil(designed.width() * scale - 1e-6),
                                     std::ceil(designed.height() * scale - 1e-6)));
        QCOMPARE(image.devicePixelRatio(), scale);
        if (scale == 1) {
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), original);
            return;
        }
        // Reduced to the designed size, it is the committed picture, but for the finer pixels.
        QImage reduced = image.convertToFormat(QImage::Format_RGB32);
        reduced.setDevicePixelRatio(1);
        reduced = reduced.scaled(designed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Reduced by a whole number, letters lose less of their shape than by a part of one.
        const double ratio = psnr(reduced, original);
        const double least = scale == std::floor(scale) ? 30 : 28;
        QVERIFY2(ratio > least, qPrintable(QStringLiteral("PSNR %1 dB").arg(ratio)));
        if (scale == 2) {
            const double share =
                uniformShareOverEdges(image.convertToFormat(QImage::Format_RGB32), original);
            QCOMPARE(uniformShareOverEdges(doubled(original), original), 1.0);
            QVERIFY2(share < 0.6, qPrintable(QStringLiteral("one-colour blocks %1").arg(share)));
        }
    }

    // The window icon: the committed heart at its size, drawn anew at any other.
    void iconAtEveryScale_data() {
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
            QTest::addRow("%g", scale) << scale;
    }
    void iconAtEveryScale() {
        QFETCH(qreal, scale);
        const QImage heart = assets::iconImage().convertToFormat(QImage::Format_ARGB32);
        const QPixmap pixmap = assets::applicationIcon().pixmap(QSize(64, 52), scale);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(std::ceil(64 * scale - 1e-6), std::ceil(52 * scale - 1e-6)));
        if (scale == 1) {
            QCOMPARE(image, heart);
            return;
        }
        QVERIFY(qRed(image.pixel(image.width() / 2, image.height() * 2 / 3)) > 150);
        QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);
        const QImage reduced =
            onWhite(image).scaled(heart.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double ratio = psnr(reduced, onWhite(heart));
        QVERIFY2(ratio > 30, qPrintable(QStringLiteral("PSNR %1 dB").arg(ratio)));
        if (scale == 2) QVERIFY(uniformShareOverEdges(onWhite(image), onWhite(heart)) < 0.6);
    }

    // The square sizes Windows asks for a window's title bar and taskbar, drawn at each.
    void iconAtSquareSizes() {
        const QIcon icon = assets::applicationIcon();
        for (const int side : {16, 20, 24, 32, 40, 48}) {
            const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            QCOMPARE(qAlpha(image.pixel(side / 2, 0)), 0);  // padding above the heart
            QVERIFY(qAlpha(image.pixel(side / 2, side * 6 / 10)) > 200);
        }
    }
};

QTEST_MAIN(ScaledPicturesTest)
#include "test_scaled_pictures.moc"
