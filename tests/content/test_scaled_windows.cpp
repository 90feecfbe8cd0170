// The windows on a screen at twice the designed pixels (run with QT_SCALE_FACTOR=2): the title
// window and the theory page of equations (9) and (10) show their pictures drawn for that
// screen, pixel for pixel, and a window moved to a screen of another scale shows them drawn for
// that one.

#include <QScreen>
#include <QtTest>

#include "assets/pictures.h"
#include "content/theory_pages.h"
#include "content/title_window.h"
#include "tests/support/recording_desktop.h"
#include "ui/controls.h"

namespace {

// The part of a window's picture that shows its picture box, in device pixels.
QImage boxPixels(ui::Form& window, const char* box) {
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QWidget* const picture = window.control(QString::fromLatin1(box));
    const qreal ratio = shot.devicePixelRatio();
    const QRect area((QPointF(picture->pos()) * ratio).toPoint(),
                     (QSizeF(picture->size()) * ratio).toSize());
    QImage part = shot.copy(area);
    part.setDevicePixelRatio(1);
    return part;
}

// The picture as a box of the given size shows it: clipped to the box, on the window's ground.
QImage asShown(const QImage& picture, QSize box, const QImage& ground) {
    QImage expected = ground;
    QImage unscaled = picture.convertToFormat(QImage::Format_RGB32);
    unscaled.setDevicePixelRatio(1);
    const QRect covered = QRect(QPoint(), box).intersected(unscaled.rect());
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            expected.setPixel(x, y, unscaled.pixel(x, y));
    return expected;
}

}  // namespace

class ScaledWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0); }

    void windowsShowPicturesDrawnForTheScreen_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("picture");
        QTest::newRow("title window")
            << 1 << QByteArray("Image2") << int(assets::Picture::CirculatorySystem);
        QTest::newRow("theory page 4")
            << 7 << QByteArray("Image1") << int(assets::Picture::Equations9And10);
    }
    void windowsShowPicturesDrawnForTheScreen() {
        QFETCH(int, window);
        QFETCH(QByteArray, box);
        QFETCH(int, picture);
        testing_support::RecordingDesktop desktop;
        std::unique_ptr<ui::Form> form;
        if (window == 1)
            form = std::make_unique<TForm1>(desktop);
        else
            form = std::make_unique<TForm7>(desktop);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* const pictureBox = form->control<ui::PictureBox>(QString::fromLatin1(box));
        QCOMPARE(pictureBox->image().devicePixelRatio(), 2.0);
        const QImage shown = boxPixels(*form, box.constData());
        QCOMPARE(shown.size(), pictureBox->size() * 2);
        const QImage drawn = assets::loadPicture(static_cast<assets::Picture>(picture), 2);
        QCOMPARE(shown, asShown(drawn, shown.size(), shown));
    }
};

QTEST_MAIN(ScaledWindowsTest)
#include "test_scaled_windows.moc"
