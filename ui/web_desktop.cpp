/*
 * Puts the desktop's services into a web page: message boxes open without blocking, and saving or
 * printing writes into numbered folders under a temporary root. Each folder's files are then read,
 * handed to the download callback and the folder is deleted. saveFileName() and choosePrinter()
 * defer this delivery to the event loop, so the caller can write the file first. chooseSaveFile()
 * delivers as soon as its callback returns.
 */
#include "ui/web_desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTimer>

#include "ui/message_box.h"
#include "ui/save_chooser.h"

namespace ui {

namespace {

// Shown without waiting for it to be closed, and gone once it is.
void openBox(QMessageBox::Icon icon, const QString& text, bool selectable = false) {
    // Ownership passes to the box itself, which deletes itself on close.
    QMessageBox* const box = makeBox(icon, text, selectable).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

WebDesktop::WebDesktop(Download download, UrlOpener opener)
    : download_(std::move(download)), opener_(std::move(opener)) {
    if (!download_) {
        download_ = [](const QByteArray& bytes, const QString& name) {
            QFileDialog::saveFileContent(bytes, name);
        };
    }
    if (!opener_) {
        opener_ = [](const QUrl& url, const std::function<void()>& failed) {
            if (!QDesktopServices::openUrl(url)) failed();
        };
    }
}

void WebDesktop::showMessage(const QString& text) {
    openBox(QMessageBox::NoIcon, wrappableText(boxDisplayText(text)));
}

void WebDesktop::showError(const QString& message) {
    openBox(QMessageBox::Critical, wrappableText(boxDisplayText(errorBoxText(message))));
}

void WebDesktop::openUrl(const QUrl& url) {
    // The error box is selectable, so the address can still be copied by hand.
    opener_(url, [url] {
        openBox(QMessageBox::Critical, errorBoxText(unopenedPageMessage(url)), true);
    });
}

QString WebDesktop::freshFolder() {
    // The counter is raised first, so the folders are "1", "2", … and no two saves share one.
    QString folder = root_.filePath(QString::number(++saves_));
    QDir().mkpath(folder);
    return folder;
}

void WebDesktop::deliver(const QString& folder) {
    QDir dir(folder);
    // Only plain files, in name order; a file that cannot be opened is skipped, yet still removed
    // with the folder.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        QFile in(file.absoluteFilePath());
        if (in.open(QIODevice::ReadOnly)) download_(in.readAll(), file.fileName());
    }
    dir.removeRecursively();
}

void WebDesktop::deliverLater(const QString& folder) {
    // Tied to deliveries_, so a pending delivery is dropped if the desktop is destroyed before the
    // event loop runs it.
    QTimer::singleShot(0, &deliveries_, [this, folder] { deliver(folder); });
}

// Caption, filters and the selected filter are ignored; the suggested name is used as given.
QString WebDesktop::saveFileName(const QString&, const QString& suggestedName, const QStringList&,
                                 QString*) {
    const QString folder = freshFolder();
    deliverLater(folder);
    return QDir(folder).filePath(suggestedName);
}

void WebDesktop::chooseSaveFile(const QString& caption, const QString& suggestedName,
                                const QStringList& filters, const SaveChosen& chosen) {
    auto* const chooser =
        new SaveChooser(caption, suggestedName, filters, QApplication::activeWindow());
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(chooser, &QDialog::accepted, chooser, [this, chooser, chosen] {
        const QString folder = freshFolder();
        chosen(QDir(folder).filePath(chooser->fileName()), chooser->filter());
        // Immediately, since `chosen` has already written the file by now.
        deliver(folder);
    });
    chooser->open();
}

bool WebDesktop::confirmOverwrite(const QString&) { return true; }

bool WebDesktop::choosePrinter(QPrinter& printer) {
    const QString folder = freshFolder();
    // An unnamed document becomes "document.pdf".
    const QString name =
        printer.docName().isEmpty() ? QStringLiteral("document") : printer.docName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    // The printing follows this return, so delivery waits for the event loop.
    deliverLater(folder);
    return true;
}

}  // namespace ui
