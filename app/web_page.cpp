/*
 * Gives the program what it needs from the web page it runs in: the language named in the page's
 * address, a JSON list of visible windows that the page's JavaScript can call for, and an event
 * telling the page that the title window is drawn. Outside a WebAssembly build only the address
 * parsing does anything: pageLanguage returns an empty string and announceTitleShown does nothing.
 */
#include "app/web_page.h"

#include <QUrl>
#include <QUrlQuery>

#ifdef Q_OS_WASM
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#endif

namespace app {

#ifdef Q_OS_WASM
namespace {

// The program's visible windows, front last, as JSON: caption and inner geometry in the page's
// pixels. The page has no window manager to ask; the page's tests ask this.
std::string visibleWindows() {
    QJsonArray windows;
    for (const QWidget* const w : QApplication::topLevelWidgets()) {
        // Hidden top-level widgets are left out, so the list holds only the windows the page
        // shows.
        if (!w->isVisible()) continue;
        const QRect g = w->geometry();
        windows.append(QJsonObject{{QStringLiteral("title"), w->windowTitle()},
                                   {QStringLiteral("name"), w->objectName()},
                                   {QStringLiteral("x"), g.x()},
                                   {QStringLiteral("y"), g.y()},
                                   {QStringLiteral("width"), g.width()},
                                   {QStringLiteral("height"), g.height()},
                                   {QStringLiteral("active"), w->isActiveWindow()}});
    }
    return QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

// Registers visibleWindows under that name for the page's scripts, which get the compact JSON text
// back as a string.
EMSCRIPTEN_BINDINGS(hemodynamics_page) { emscripten::function("visibleWindows", &visibleWindows); }
#endif

std::string languageInAddress(const QString& address) {
    // Trimmed and lower-cased, so "?lang=EN" gives "en"; with no lang item the result is empty.
    return QUrlQuery(QUrl(address))
        .queryItemValue(QStringLiteral("lang"))
        .trimmed()
        .toLower()
        .toStdString();
}

std::string pageLanguage() {
#ifdef Q_OS_WASM
    const emscripten::val location = emscripten::val::global("location");
    if (!location.isUndefined())
        return languageInAddress(QString::fromStdString(location["href"].as<std::string>()));
#endif
    return {};
}

void announceTitleShown() {
#ifdef Q_OS_WASM
    // clang-format off
    EM_ASM({
        window.hemodynamicsShownAt = performance.now();
        window.dispatchEvent(new Event("hemodynamics-shown"));
    });
    // clang-format on
#endif
}

}  // namespace app
