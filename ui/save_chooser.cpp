/*
 * Builds a save dialog with a name field and, when there are several file types, a type list, and
 * reads the file's name and type back from it. Choosing a type swaps the extension at the end of
 * the typed name, and an empty name disables Save.
 */
#include "ui/save_chooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace ui {

QString filterExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^)\\s;]+)"));
    return pattern.match(filter).captured(1);
}

SaveChooser::SaveChooser(const QString& caption, const QString& suggestedName,
                         const QStringList& filters, QWidget* parent)
    : QDialog(parent), filters_(filters) {
    setWindowTitle(caption);
    setObjectName(QStringLiteral("SaveChooser"));
    auto* const form = new QFormLayout(this);
    name_ = new QLineEdit(suggestedName, this);
    form->addRow(QCoreApplication::translate("Desktop", "Имя файла:"), name_);
    types_ = new QComboBox(this);
    // The list is filled even when hidden, so filter() still reports the single type.
    types_->addItems(filters);
    // One type needs no choice.
    if (filters.size() > 1)
        form->addRow(QCoreApplication::translate("Desktop", "Тип файла:"), types_);
    else
        types_->hide();
    auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(types_, &QComboBox::currentIndexChanged, this, &SaveChooser::typeChosen);
    connect(name_, &QLineEdit::textChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Save)->setEnabled(!fileName().isEmpty());
    });
    // The name without its extension is marked, ready to be typed over.
    name_->setSelection(0, static_cast<int>(QFileInfo(suggestedName).completeBaseName().size()));
    // About forty average characters wide, whatever the font.
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 40);
}

QString SaveChooser::fileName() const {
    // A name only: a folder typed into it means nothing in a download.
    QString name = name_->text().trimmed();
    // Both slashes count as separators, so "C:\docs\plan.png" and "docs/plan.png" both yield
    // "plan.png".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

// value() returns an empty string for the index -1 that an empty list reports.
QString SaveChooser::filter() const { return filters_.value(types_->currentIndex()); }

void SaveChooser::typeChosen(int index) {
    // As in the desktop's dialog, the name's extension follows the type chosen.
    const QString extension = filterExtension(filters_.value(index));
    const QString name = name_->text();
    const QFileInfo info(name);
    // A name without an extension is left as it is, and so is any name when the type names no
    // extension; "plan.png" with "(*.jpg)" becomes "plan.jpg".
    if (extension.isEmpty() || info.suffix().isEmpty()) return;
    name_->setText(name.left(name.size() - info.suffix().size()) + extension);
}

}  // namespace ui
