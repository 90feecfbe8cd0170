#pragma once
// The program's message box, made ready to be shown: the text, the icon and buttons, the
// application title as caption, modal to the whole program.

#include <QMessageBox>
#include <memory>

namespace ui {

// Selectable text can be marked and copied with the mouse or the keyboard.
std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString& text,
                                     bool selectable = false,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton preferred = QMessageBox::Ok);

}  // namespace ui
