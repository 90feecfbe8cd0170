/*
 * Builds a tool window that shows a values table for a set of curves and can copy it. setCurves
 * turns the curves into a ValuesTable through valuesTable, keeps it in table_, and copies its
 * cells into a read-only QTableWidget sized to show every cell without scrolling. copyTable,
 * reached through the button or the standard Copy shortcut, writes the stored table_ to the
 * clipboard through tabSeparated, so the clipboard gets the table's own text, not the two-line
 * titles the widget shows.
 */
#include "chart/curve_values_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/chart_texts.h"

namespace chart {

CurveValuesWindow::CurveValuesWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool), span_(new QLabel(this)), view_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("CurveValues"));
    setWindowTitle(chartText(QT_TRANSLATE_NOOP("Chart", "Значения кривых")));
    // Closing only hides the window, so it and its table_ outlive the close and can be shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    span_->setObjectName(QStringLiteral("Span"));
    view_->setObjectName(QStringLiteral("Table"));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAccessibleName(windowTitle());
    auto* const copy =
        new QPushButton(chartText(QT_TRANSLATE_NOOP("Chart", "Копировать таблицу")), this);
    copy->setObjectName(QStringLiteral("Copy"));
    connect(copy, &QPushButton::clicked, this, &CurveValuesWindow::copyTable);
    auto* const shortcut = new QShortcut(QKeySequence::Copy, this);
    connect(shortcut, &QShortcut::activated, this, &CurveValuesWindow::copyTable);
    auto* const layout = new QVBoxLayout(this);
    layout->addWidget(span_);
    layout->addWidget(view_);
    layout->addWidget(copy, 0, Qt::AlignRight);
}

QString CurveValuesWindow::span() const { return span_->text(); }

void CurveValuesWindow::setCurves(const std::vector<CurvePoints>& curves, const QString& span,
                                  const Readings& readings) {
    span_->setText(span);
    // QLocale() is the default locale, so the numbers follow the user's decimal separator.
    table_ = valuesTable(curves, readings, QLocale());
    // clear() drops the old items and header labels; the counts are set afresh next.
    view_->clear();
    view_->setColumnCount(static_cast<int>(table_.header.size()));
    view_->setRowCount(static_cast<int>(table_.rows.size()));
    // Column titles on two lines, the unit below, so that the columns stay narrow.
    QStringList titles = table_.header;
    // A title "p, bar" becomes "p,\nbar"; only the view's copy changes, table_.header keeps one
    // line for the clipboard.
    for (QString& title : titles) title.replace(QStringLiteral(", "), QStringLiteral(",\n"));
    view_->setHorizontalHeaderLabels(titles);
    for (int r = 0; r < view_->rowCount(); ++r) {
        const QStringList& row = table_.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < view_->columnCount(); ++c) {
            // QStringList::value gives an empty string when a row has fewer cells than the header
            // has columns.
            auto* const item = new QTableWidgetItem(row.value(c));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            // Row r is taken to belong to curves[r], so valuesTable must give one row per curve,
            // in the same order.
            if (c == 0) item->setForeground(curves[static_cast<std::size_t>(r)].colour);
            view_->setItem(r, c, item);
        }
    }
    view_->resizeColumnsToContents();
    view_->resizeRowsToContents();
    // Wide enough for every column, so that nothing needs scrolling.
    int width = view_->frameWidth() * 2;
    for (int c = 0; c < view_->columnCount(); ++c) width += view_->columnWidth(c);
    int height = view_->frameWidth() * 2 + view_->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < view_->rowCount(); ++r) height += view_->rowHeight(r);
    view_->setMinimumWidth(width);
    // The height is fixed to the header plus every row; the width is only a minimum, so the window
    // may grow wider.
    view_->setFixedHeight(height);
    // Fits the window to the view's new sizes; without it a new set of curves could be cut off.
    adjustSize();
}

void CurveValuesWindow::copyTable() const {
    QGuiApplication::clipboard()->setText(tabSeparated(table_));
}

}  // namespace chart
