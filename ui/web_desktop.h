#pragma once
// The desktop of the program as a web page. A page cannot hold up the program while a dialog
// waits: boxes and the save dialog are shown and answer later. Files go to the student's disk as
// the browser's downloads: each save or print is written into a fresh folder of the page's own
// memory, and whatever lands there is handed to the browser and removed. Addresses open in a
// new tab of the browser.

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "ui/desktop.h"

namespace ui {

class WebDesktop final : public Desktop {
  public:
    // Hands a file's bytes to the browser as a download named `name`.
    using Download = std::function<void(const QByteArray& bytes, const QString& name)>;
    // By default, QFileDialog::saveFileContent() and Qt's opening of an address.
    explicit WebDesktop(Download download = {}, UrlOpener opener = {});

    void showMessage(const QString& text) override;
    void showError(const QString& message) override;
    void openUrl(const QUrl& url) override;
    // The suggested name in a fresh folder, without a dialog: what is written there is
    // downloaded once the event loop runs again.
    QString saveFileName(const QString& caption, const QString& suggestedName,
                         const QStringList& filters, QString* selectedFilter) override;
    // A small dialog for the name and the file's type; once it is accepted, `chosen` writes into
    // a fresh folder and what it wrote is downloaded.
    void chooseSaveFile(const QString& caption, const QString& suggestedName,
                        const QStringList& filters, const SaveChosen& chosen) override;
    // Never asked: every save goes into a fresh folder.
    bool confirmOverwrite(const QString& path) override;
    // No printers: the page is printed into a PDF named after the document, downloaded.
    bool choosePrinter(QPrinter& printer) override;

  private:
    QString freshFolder();
    void deliver(const QString& folder);
    void deliverLater(const QString& folder);

    Download download_;
    UrlOpener opener_;
    QTemporaryDir root_;
    int saves_ = 0;
    QObject deliveries_;  // what is still to be delivered goes with the desktop
};

}  // namespace ui
