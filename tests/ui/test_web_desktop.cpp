// The web page's desktop, run here as plain Qt: boxes and the save dialog that do not wait,
// every save and print turned into one download of the file written, named as written.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "ui/save_chooser.h"
#include "ui/web_desktop.h"

namespace {

struct Download {
    QByteArray bytes;
    QString name;
};

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

template <typename T>
T* shown(const QString& name = {}) {
    for (QWidget* const w : QApplication::topLevelWidgets()) {
        auto* const t = qobject_cast<T*>(w);
        if (t && t->isVisible() && (name.isEmpty() || t->objectName() == name)) return t;
    }
    return nullptr;
}

const QStringList kPictureTypes{QStringLiteral("Рисунок PNG (*.png)"),
                                QStringLiteral("Рисунок SVG (*.svg)")};

}  // namespace

class TestWebDesktop : public QObject {
    Q_OBJECT
  private:
    std::vector<Download> downloads_;
    std::unique_ptr<ui::WebDesktop> desktop_;

  private slots:
    void init() {
        downloads_.clear();
        desktop_ = std::make_unique<ui::WebDesktop>(
            [this](const QByteArray& bytes, const QString& name) {
                downloads_.push_back({bytes, name});
            },
            [](const QUrl& url, const std::function<void()>& failed) {
                if (url.host() == QLatin1String("unreachable.example")) failed();
            });
    }
    void cleanup() {
        for (QWidget* const w : QApplication::topLevelWidgets()) w->close();
        desktop_.reset();
    }

    // Written where the desktop said, downloaded under the name written once the handler that
    // wrote it is over; the folder is gone afterwards, so a second save never asks to replace.
    void saveWithoutDialog() {
        QString filter = kPictureTypes[0];
        const QString path = desktop_->saveFileName(
            QStringLiteral("Сохранить"), QStringLiteral("график.png"), kPictureTypes, &filter);
        QVERIFY(path.endsWith(QStringLiteral("/график.png")));
        QCOMPARE(filter, kPictureTypes[0]);
        QVERIFY(!QFileInfo::exists(path));
        write(path, "picture");
        QVERIFY(downloads_.empty());
        QTRY_COMPARE(downloads_.size(), std::size_t{1});
        QCOMPARE(downloads_[0].name, QStringLiteral("график.png"));
        QCOMPARE(downloads_[0].bytes, QByteArray("picture"));
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        const QString second =
            desktop_->saveFileName({}, QStringLiteral("график.png"), {}, nullptr);
        QVERIFY(second != path);
        QVERIFY(desktop_->confirmOverwrite(second));
    }

    // The dialog is open when the call returns; the type chosen changes the name's extension; what
    // the answer writes is downloaded at once; a cancelled dialog writes and downloads nothing.
    void chooseSaveFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("as offered") << QString() << 0 << true << "график.png";
        QTest::newRow("SVG chosen") << QString() << 1 << true << "график.svg";
        QTest::newRow("renamed") << "C=1.2.png" << 0 << true << "C=1.2.png";
        QTest::newRow("a folder typed") << "../../etc/C.png" << 0 << true << "C.png";
        QTest::newRow("cancelled") << QString() << 0 << false << QString();
    }
    void chooseSaveFile() {
        QFETCH(QString, typed);
        QFETCH(int, type);
        QFETCH(bool, accept);
        QFETCH(QString, expectedName);
        std::vector<std::pair<QString, QString>> answers;
        desktop_->chooseSaveFile(QStringLiteral("Сохранить изображение"),
                                 QStringLiteral("график.png"), kPictureTypes,
                                 [&answers](const QString& path, const QString& filter) {
                                     answers.emplace_back(path, filter);
                                     write(path, filter.toUtf8());
                                 });
        auto* const chooser = shown<ui::SaveChooser>();
        QVERIFY(chooser);
        QVERIFY(answers.empty());
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Сохранить изображение"));
        chooser->findChild<QComboBox*>()->setCurrentIndex(type);
        if (!typed.isEmpty()) chooser->findChild<QLineEdit*>()->setText(typed);
        if (!accept) {
            chooser->reject();
            QCoreApplication::processEvents();
            QVERIFY(answers.empty());
            QVERIFY(downloads_.empty());
            return;
        }
        chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QCOMPARE(answers.size(), std::size_t{1});
        QCOMPARE(answers[0].second, kPictureTypes[type]);
        QCOMPARE(downloads_.size(), std::size_t{1});
        QCOMPARE(downloads_[0].name, expectedName);
        QCOMPARE(downloads_[0].bytes, kPictureTypes[type].toUtf8());
    }

    // One type needs no choice; an empty name cannot be saved.
    void chooserOfOneType() {
        ui::SaveChooser chooser(QStringLiteral("Сохранить данные"), QStringLiteral("график.csv"),
                                {QStringLiteral("Таблица CSV (*.csv)")});
        QVERIFY(chooser.findChild<QComboBox*>()->isHidden());
        auto* const save = chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        chooser.findChild<QLineEdit*>()->setText(QStringLiteral("  "));
        QVERIFY(!save->isEnabled());
        chooser.findChild<QLineEdit*>()->setText(QStringLiteral("данные"));
        QVERIFY(save->isEnabled());
        QCOMPARE(chooser.fileName(), QStringLiteral("данные"));
        QCOMPARE(ui::filterExtension(QStringLiteral("Таблица CSV (*.csv)")), QStringLiteral("csv"));
        QCOMPARE(ui::filterExtension(QStringLiteral("Все файлы")), QString());
    }

    // Printing makes a PDF named after the document, downloaded once it is written.
    void printIntoPdf() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("график"));
        QVERIFY(desktop_->choosePrinter(printer));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        {
            QPainter painter(&printer);
            painter.drawText(100, 100, QStringLiteral("P"));
        }
        QTRY_COMPARE(downloads_.size(), std::size_t{1});
        QCOMPARE(downloads_[0].name, QStringLiteral("график.pdf"));
        QVERIFY(downloads_[0].bytes.startsWith("%PDF-"));
    }

    // Boxes are open when the call returns, and gone once closed; an address that cannot be
    // opened is shown in one.
    void boxesDoNotWait() {
        desktop_->showError(QStringLiteral("Введите число"));
        QMessageBox* box = shown<QMessageBox>();
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), QStringLiteral("Введите число."));
        QPointer<QMessageBox> watched = box;
        box->close();
        QTRY_VERIFY(watched.isNull());

        desktop_->openUrl(QUrl(QStringLiteral("https://unreachable.example/video")));
        box = shown<QMessageBox>();
        QVERIFY(box);
        QVERIFY(box->text().contains(QStringLiteral("https://unreachable.example/video")));
    }
};

QTEST_MAIN(TestWebDesktop)
#include "test_web_desktop.moc"
