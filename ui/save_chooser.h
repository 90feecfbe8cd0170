#pragma once
// The save dialog of a web page, where the browser decides the folder: the file's name and,
// where there is a choice, its type. Opened without waiting; accepted() gives the answer.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace ui {

class SaveChooser final : public QDialog {
    Q_OBJECT
  public:
    // `filters` are the file types ("Рисунок PNG (*.png)"), the first one offered first.
    SaveChooser(const QString& caption, const QString& suggestedName, const QStringList& filters,
                QWidget* parent = nullptr);

    QString fileName() const;  // as typed, without any folder
    QString filter() const;

  private:
    void typeChosen(int index);

    QLineEdit* name_ = nullptr;
    QComboBox* types_ = nullptr;
    QStringList filters_;
};

// The extension a file type names ("png" of "Рисунок PNG (*.png)"), or an empty string.
QString filterExtension(const QString& filter);

}  // namespace ui
