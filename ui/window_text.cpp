/*
 * Translates a text in the window's context, falling back to the "Investigation" context, else
 * keeps it untranslated.
 */
#include "ui/window_text.h"

#include <QCoreApplication>

namespace ui {

QString windowText(const char* window, const char* text) {
    QString source = QString::fromUtf8(text);
    for (const char* context : {window, "Investigation"}) {
        QString translated = QCoreApplication::translate(context, text);
        // A translation equal to the source counts as none.
        if (translated != source) return translated;
    }
    return source;
}

}  // namespace ui
