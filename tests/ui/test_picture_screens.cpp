// A picture box on two screens of different scales (tests/support/two_scales_screens.json, the
// second at twice the pixels): its picture is made for the screen its window is on, and made
// again when the window moves to the other screen.

#include <QScreen>
#include <QtTest>

#include "ui/controls.h"

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* const screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

}  // namespace

class PictureScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void pictureFollowsTheScreen() {
        QScreen* const standard = screenNamed(QStringLiteral("Standard"));
        QScreen* const doubled = screenNamed(QStringLiteral("Double"));
        QVERIFY(standard && doubled);
        QCOMPARE(standard->devicePixelRatio(), 1.0);
        QCOMPARE(doubled->devicePixelRatio(), 2.0);
        QWidget window;
        window.resize(200, 100);
        auto* const box = new ui::PictureBox(&window);
        box->resize(100, 50);
        QList<qreal> asked;
        box->setImageSource([&asked](qreal ratio) {
            asked << ratio;
            QImage image(QSize(80, 40) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::darkGreen);
            return image;
        });
        window.move(standard->geometry().topLeft() + QPoint(50, 50));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->repaint();
        QCOMPARE(asked.last(), 1.0);
        QCOMPARE(box->image().size(), QSize(80, 40));
        asked.clear();

        window.move(doubled->geometry().topLeft() + QPoint(50, 50));
        QTRY_COMPARE(window.screen(), doubled);
        box->repaint();
        QCOMPARE(asked, QList<qreal>{2.0});
        QCOMPARE(box->image().size(), QSize(160, 80));
        const QImage shown = box->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.pixel(10, 10), QColor(Qt::darkGreen).rgb());
    }
};

QTEST_MAIN(PictureScreensTest)
#include "test_picture_screens.moc"
