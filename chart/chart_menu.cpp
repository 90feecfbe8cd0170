#include "chart/chart_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "chart/chart_host.h"
#include "chart/chart_render.h"
#include "chart/chart_texts.h"
#include "chart/curve_export.h"
#include "chart/curve_values.h"
#include "chart/curve_values_window.h"
#include "chart/picture_clipboard.h"
#include "chart/readout.h"

namespace chart {

namespace {

constexpr const char* kPngFilter = QT_TRANSLATE_NOOP("Chart", "Рисунок PNG (*.png)");
constexpr const char* kSvgFilter = QT_TRANSLATE_NOOP("Chart", "Рисунок SVG (*.svg)");
constexpr const char* kCsvFilter = QT_TRANSLATE_NOOP("Chart", "Таблица CSV (*.csv)");
// The name every file of the chart is offered under, a picture, the data or a printed page.
constexpr const char* kFileName = QT_TRANSLATE_NOOP("Chart", "график");

// A dialog's caption: the entry's text without its ellipsis.
QString captionOf(const char* entry) { return chartText(entry).chopped(1); }

// The name a file is saved under: as typed when it ends in the extension of the type chosen in
// the dialog, else with that extension added ("C=1.2" gives "C=1.2.png").
QString withExtension(const QString& path, const QString& extension) {
    const QString ending = QLatin1Char('.') + extension;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

}  // namespace

ChartMenu::ChartMenu(ToolHost& chart, ChartHost* host) : ChartTool(chart), host_(host) {}

void ChartMenu::popup(QPoint at) {
    if (menu_) menu_->deleteLater();
    menu_ = new QMenu(&chart().widget());
    menu_->setObjectName(QStringLiteral("ChartMenu"));
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    const bool hosted = host_ != nullptr;
    const std::vector<CurvePoints>& curves = chart().curves();
    const bool data = std::any_of(curves.begin(), curves.end(),
                                  [](const CurvePoints& curve) { return !curve.points.empty(); });
    // An entry's work is done once the menu has closed and its activation is over, never from
    // inside it: a dialog's own event loop (the native file dialog's on Windows) would otherwise
    // run while the menu, closed and due for deletion, is still handling the click.
    const auto entry = [this](const char* text, auto* receiver, auto work, bool enabled) {
        QAction* const action = menu_->addAction(chartText(text));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, receiver, work, Qt::QueuedConnection);
    };
    entry(kCopyPicture, this, &ChartMenu::copyPicture, true);
    entry(kSavePicture, this, &ChartMenu::savePicture, hosted);
    entry(kSaveData, this, &ChartMenu::saveData, hosted && data);
    const auto showValues = [this] { showCurveValues(); };
    entry(kCurveValues, this, showValues, data);
    entry(kPrint, this, &ChartMenu::print, hosted);
    if (chart().viewState() != ViewState{}) {
        menu_->addSeparator();
        entry(
            kUndoZoom, this, [this] { chart().setViewState({}); }, true);
    }
    menu_->popup(chart().widget().mapToGlobal(at));
}

void ChartMenu::copyPicture() {
    const QImage picture =
        chartImage(chart().data(), chart().viewState(), chart().widget().size(), kPictureScale);
    chart::copyPicture(picture, [host = host_] {
        if (!host) return;
        host->showError(chartText(
            QT_TRANSLATE_NOOP("Chart",
                              "Браузер не разрешил скопировать изображение в буфер обмена.\n"
                              "Сохраните его командой «Сохранить изображение…»")));
    });
}

void ChartMenu::savePicture() {
    if (!host_) return;
    const QString svgType = chartText(kSvgFilter);
    host_->chooseSaveFile(
        captionOf(kSavePicture), chartText(kFileName) + QStringLiteral(".png"),
        {chartText(kPngFilter), svgType},
        [this, svgType](const QString& chosen, const QString& filter) {
            // The file's type is the one chosen in the dialog, whatever the name typed.
            const bool svg = filter == svgType;
            const QString path =
                withExtension(chosen, svg ? QStringLiteral("svg") : QStringLiteral("png"));
            if (!mayWrite(path)) return;
            if (svg) {
                write(path, chartSvg(chart().data(), chart().viewState(), chart().widget().size(),
                                     chartTitle(chart().data())));
                return;
            }
            write(path, pngBytes(chartImage(chart().data(), chart().viewState(),
                                            chart().widget().size(), kPictureScale)));
        });
}

void ChartMenu::saveData() {
    if (!host_) return;
    host_->chooseSaveFile(captionOf(kSaveData), chartText(kFileName) + QStringLiteral(".csv"),
                          {chartText(kCsvFilter)}, [this](const QString& chosen, const QString&) {
                              const QString path = withExtension(chosen, QStringLiteral("csv"));
                              if (!mayWrite(path)) return;
                              // Headed by the axes' titles, which say what they measure.
                              const ChartSettings& settings = chart().data().settings();
                              write(path,
                                    curvesCsv(chart().curves(),
                                              {chartText(QT_TRANSLATE_NOOP("Chart", "Кривая")),
                                               settings.bottomAxis.title, settings.leftAxis.title},
                                              QLocale()));
                          });
}

void ChartMenu::showShownValues() {
    // What the chart shows: the curves cut at the ends of the time axis as it stands (fixed, or
    // zoomed and scrolled).
    const ChartGeometry& g = chart().layout();
    const AxisRange shown = g.bottomMap.range();
    std::vector<CurvePoints> curves = chart().curves();
    for (CurvePoints& curve : curves)
        curve.points = pointsWithin(curve.points, shown.minimum, shown.maximum);
    const Readings& readings = chart().data().settings().readings;
    const QString span = readings.span.isEmpty() ? QStringLiteral("%1 – %2") : readings.span;
    values_->setCurves(curves,
                       span.arg(readoutNumber(shown.minimum, g.bottomTexts),
                                readoutNumber(shown.maximum, g.bottomTexts)),
                       readings);
}

CurveValuesWindow& ChartMenu::showCurveValues() {
    const bool first = !values_;
    if (first) {
        values_ = new CurveValuesWindow(&chart().widget());
        // Named after its window's heading, and closed when that window is.
        const QStringList header = host_ ? host_->documentHeader() : QStringList();
        if (!header.isEmpty())
            values_->setWindowTitle(values_->windowTitle() + QStringLiteral(" — ") +
                                    header.first());
        chart().widget().window()->installEventFilter(this);
    }
    showShownValues();
    const auto onScreen = [this](QPoint at) {
        const QRect screen = chart().widget().screen()->availableGeometry();
        const QSize size = values_->frameGeometry().size().expandedTo(values_->size());
        at.setX(std::clamp(at.x(), screen.left(),
                           std::max(screen.left(), screen.right() - size.width())));
        at.setY(std::clamp(at.y(), screen.top(),
                           std::max(screen.top(), screen.bottom() - size.height())));
        return at;
    };
    // Over the chart's upper left corner, where it hides no prompt or field; on the screen.
    if (first) values_->move(onScreen(chart().widget().mapToGlobal(QPoint(24, 24))));
    values_->setVisible(true);  // at its size and place, also where windows open full screen
    // It may grow as it is shown (its style's fonts set then): back on the screen if so.
    if (first) {
        const QPoint at = onScreen(values_->pos());
        if (at != values_->pos()) values_->move(at);
    }
    values_->raise();
    values_->activateWindow();
    return *values_;
}

void ChartMenu::chartChanged() {
    // An open values window follows the curves.
    if (values_ && values_->isVisible()) showShownValues();
}

bool ChartMenu::eventFilter(QObject* watched, QEvent* event) {
    // Closed (hidden by the program), not minimized (hidden by the desktop).
    if (watched == chart().widget().window() && !fromChart(watched) &&
        event->type() == QEvent::Hide && !event->spontaneous() && values_)
        values_->close();
    return ChartTool::eventFilter(watched, event);
}

void ChartMenu::print() {
    if (!host_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(chartText(kFileName));
    if (!host_->choosePrinter(printer)) return;
    printChart(printer, host_->documentHeader(), chart().data(), chart().viewState(),
               chart().widget().size());
}

bool ChartMenu::mayWrite(const QString& path) {
    return !QFileInfo(path).isFile() || host_->confirmOverwrite(path);
}

bool ChartMenu::write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && host_) {
        host_->showError(chartText(QT_TRANSLATE_NOOP("Chart", "Не удалось сохранить файл\n%1\n%2"))
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return written;
}

}  // namespace chart
