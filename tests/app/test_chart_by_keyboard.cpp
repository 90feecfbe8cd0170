// The chart for keyboard and screen-reader users, through Qt's accessibility interfaces: its
// place in the tab order, its role and focus mark, the readout moved by keys and what is said of
// each move, the summary of a build, the menu by the menu key and Shift+F10, and the names of
// the model menu's buttons. Russian rows come first: once the English catalogue is installed it
// stays.

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "app/language.h"
#include "app/window_set.h"
#include "chart/chart_menu.h"
#include "chart/chart_view.h"
#include "chart/curve_values_window.h"
#include "chart/readout.h"
#include "content/model_menu.h"
#include "tests/investigations/window_factory.h"
#include "tests/support/recording_desktop.h"

using testing_support::makeInvestigation;
using testing_support::typeAndBuild;

namespace {

// Typical values of each window, with the decimal comma.
QStringList typicalValues(const QString& window) {
    // Each window gets five typed values, and its three curves are named by the last three. The
    // expected names list them in ascending order even where they are typed out of order: Form20
    // types 40, 60, 50 and is expected as 40, 50, 60. Any name not tested above falls through to
    // Form22's values, so a misspelt window name silently builds Form22's values.
    if (window == "Form9") return {"120", "1,2", "0,5", "1", "2"};
    if (window == "Form24") return {"1", "120", "1", "1,5", "2"};
    if (window == "Form20") return {"1,2", "1", "40", "60", "50"};
    if (window == "Form26") return {"1,2", "50", "1", "1,5", "2"};
    if (window == "Form28") return {"50", "1", "0,6", "1,2", "2,4"};
    if (window == "Form16") return {"1", "50", "1,5", "2", "1"};
    return {"1,2", "50", "1", "1,5", "2"};  // Form22
}

// Only the comma is swapped, for the rows that set an English (United States) locale: "1,2"
// becomes "1.2", and "50" stays as it is.
QStringList withPoint(QStringList values) {
    for (QString& value : values) value.replace(QLatin1Char(','), QLatin1Char('.'));
    return values;
}

// A window built, shown and active, its chart reached with Tab from the build button.
struct Focused {
    // The window is made from desktop in the initializer list, which works because desktop is
    // declared first and so already exists.
    Focused(const QString& name, const QStringList& values)
        : window(makeInvestigation(name, desktop)) {
        window->show();
        window->activateWindow();
        // QVERIFY works by returning from the enclosing function, which here would only end the
        // constructor and let the test go on with an inactive window; qFatal stops the whole run
        // instead.
        if (!QTest::qWaitForWindowActive(window.get())) qFatal("window not active");
        typeAndBuild(*window, values);
        // Lets events queued by the build be handled before the focus is set, so the Tab below
        // acts on the finished chart.
        QCoreApplication::processEvents();
        // Focus is put on the build button first so that the single Tab that follows lands on the
        // chart, the order tabOrderAndRole checks.
        window->control<QPushButton>("Button1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Dereferenced without a check: callers rely on the window having a chart.
    chart::ChartWidget& chart() const { return *window->chart(); }
    // Assumes the chart carries a Readout tool; a null result would crash here rather than fail.
    const chart::Readout& readout() const { return *chart().tool<chart::Readout>(); }
    // Declared before window, so it is constructed before makeInvestigation receives it and
    // destroyed only after the window is gone.
    testing_support::RecordingDesktop desktop;
    std::unique_ptr<investigations::InvestigationFrame> window;
};

// The computed times within the time shown, as the keys step through them.
std::vector<double> computedTimes(const chart::ChartWidget& chart) {
    // Only points inside the bottom axis's shown range count, because the readout keys step only
    // over what is visible.
    const chart::AxisRange shown = chart.layout().bottomMap.range();
    std::vector<double> times;
    // The times of all curves are merged, so a time held by any one curve is a stop.
    for (const chart::CurvePoints& curve : chart.curves()) {
        for (const chart::ChartPoint& point : curve.points) {
            if (point.x >= shown.minimum && point.x <= shown.maximum) times.push_back(point.x);
        }
    }
    // Sorting and then std::unique leave one entry per distinct time. Duplicates merge only when
    // they are exactly equal doubles: three curves sharing 0.01 and 0.02 give two entries, not
    // six.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

// Spells a key sequence in letters: "RDD" is Right, then two Page Downs. Any other letter aborts
// the run, so a typo in a data row cannot pass unnoticed.
void press(QWidget* widget, const QString& keys) {
    for (const QChar key : keys) {
        switch (key.unicode()) {
            case 'L':
                QTest::keyClick(widget, Qt::Key_Left);
                break;
            case 'R':
                QTest::keyClick(widget, Qt::Key_Right);
                break;
            case 'H':
                QTest::keyClick(widget, Qt::Key_Home);
                break;
            case 'E':
                QTest::keyClick(widget, Qt::Key_End);
                break;
            case 'U':
                QTest::keyClick(widget, Qt::Key_PageUp);
                break;
            case 'D':
                QTest::keyClick(widget, Qt::Key_PageDown);
                break;
            default:
                qFatal("no such key");
        }
    }
}

}  // namespace

class TestChartByKeyboard : public QObject {
    Q_OBJECT
  private slots:
    // Test functions run in declaration order, so every test before keys() sees this Russian
    // default with its decimal comma. keys() resets the default on each of its own rows.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian)); }

    // In every window Tab goes from the build button to the chart and on to the first field;
    // the chart is a chart to screen readers and shows its focus mark only while focused.
    void tabOrderAndRole_data() {
        // One row per investigation window, so a window added to that list is checked here without
        // a change to this test.
        QTest::addColumn<QString>("window");
        for (const QString& name : testing_support::investigationNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void tabOrderAndRole() {
        QFETCH(QString, window);
        testing_support::RecordingDesktop desktop;
        const auto form = makeInvestigation(window, desktop);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Grabbed before the chart has focus, as the reference for the focus mark checks that
        // follow.
        const QImage unfocused = form->chart()->grab().toImage();
        form->control<QPushButton>("Button1")->setFocus(Qt::TabFocusReason);
        // The key goes to whatever widget holds the focus, the button just focused, just as a
        // user's Tab would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->chart());
        QAccessibleInterface* const chart = QAccessible::queryAccessibleInterface(form->chart());
        QCOMPARE(chart->role(), QAccessible::Chart);
        QVERIFY(chart->state().focusable);
        QVERIFY(chart->state().focused);
        QVERIFY(form->chart()->grab().toImage() != unfocused);  // the focus mark
        // A second Tab must leave the chart; the chart is not a focus trap.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 QStringLiteral("Edit1"));  // first field
        // Once focus leaves, the picture must match the unfocused one exactly, so the mark leaves
        // no trace behind.
        QCOMPARE(form->chart()->grab().toImage(), unfocused);
    }

    // After a build the chart's name gives its curves by their values typed, its description
    // each curve's maximum and minimum with their times over the time shown.
    void summaryAfterBuild_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The expected descriptions give each curve's values with one decimal, and times to three
        // decimals for most windows.
        QTest::newRow("Form9")
            << "Form9"
            << "График: Х1 = 0,5, Х2 = 1, Х3 = 2"
            << "давление (мм.рт.ст.) от время (с). Х1 = 0,5: максимум 120,0 мм рт. ст. при t = "
               "0,000 с, минимум 48,0 мм рт. ст. при t = 0,550 с; Х2 = 1: максимум 120,0 мм рт. "
               "ст. при t = 0,000 с, минимум 75,9 мм рт. ст. при t = 0,550 с; Х3 = 2: максимум "
               "120,0 мм рт. ст. при t = 0,000 с, минимум 95,4 мм рт. ст. при t = 0,550 с";
        QTest::newRow("Form24")
            << "Form24"
            << "график: С1 = 1, С2 = 1,5, С3 = 2"
            << "давление (мм.рт.ст) от время (с). С1 = 1: максимум 120,0 мм рт. ст. при t = 0,000 "
               "с, минимум 69,2 мм рт. ст. при t = 0,550 с; С2 = 1,5: максимум 120,0 мм рт. ст. "
               "при t = 0,000 с, минимум 83,2 мм рт. ст. при t = 0,550 с; С3 = 2: максимум 120,0 "
               "мм рт. ст. при t = 0,000 с, минимум 91,1 мм рт. ст. при t = 0,550 с";
        QTest::newRow("Form20")
            << "Form20"
            << "Chart: Qmax1 = 40, Qmax2 = 50, Qmax3 = 60"
            << "давление  (мм.рт.ст) от Время (с). Qmax1 = 40: максимум 114,7 мм рт. ст. при t = "
               "0,220 с, минимум 79,7 мм рт. ст. при t = 0,020 с; Qmax2 = 50: максимум 126,7 мм "
               "рт. ст. при t = 0,220 с, минимум 80,0 мм рт. ст. при t = 0,020 с; Qmax3 = 60: "
               "максимум 138,7 мм рт. ст. при t = 0,220 с, минимум 80,2 мм рт. ст. при t = 0,020 с";
        QTest::newRow("Form26")
            << "Form26"
            << "График: x1 = 1, x2 = 1,5, x3 = 2"
            << "давление (мм.рт.ст) от время (с). x1 = 1: максимум 126,7 мм рт. ст. при t = 0,220 "
               "с, минимум 80,0 мм рт. ст. при t = 0,020 с; x2 = 1,5: максимум 132,6 мм рт. ст. "
               "при t = 0,220 с, минимум 80,4 мм рт. ст. при t = 0,020 с; x3 = 2: максимум 135,8 "
               "мм рт. ст. при t = 0,240 с, минимум 80,6 мм рт. ст. при t = 0,020 с";
        QTest::newRow("Form28")
            << "Form28"
            << "график: c1 = 0,6, c2 = 1,2, c3 = 2,4"
            << "давление (мм.рт.ст) от время (с). c1 = 0,6: максимум 166,1 мм рт. ст. при t = "
               "0,220 с, минимум 80,0 мм рт. ст. при t = 0,020 с; c2 = 1,2: максимум 126,7 мм рт. "
               "ст. при t = 0,220 с, минимум 80,0 мм рт. ст. при t = 0,020 с; c3 = 2,4: максимум "
               "104,3 мм рт. ст. при t = 0,220 с, минимум 80,0 мм рт. ст. при t = 0,020 с";
        // Form16 and Form22 are expected with times to two decimals, not three, and with their
        // maximum and minimum at different times per curve.
        QTest::newRow("Form16")
            << "Form16"
            << "График: C1 = 1, C2 = 1,5, C3 = 2"
            << "давление (мм.рт.ст) от время (с). C1 = 1: максимум 135,1 мм рт. ст. при t = 0,22 "
               "с, минимум 74,4 мм рт. ст. при t = 1,60 с; C2 = 1,5: максимум 118,1 мм рт. ст. при "
               "t = 1,03 с, минимум 79,7 мм рт. ст. при t = 0,01 с; C3 = 2: максимум 110,3 мм рт. "
               "ст. при t = 1,03 с, минимум 79,8 мм рт. ст. при t = 0,01 с";
        QTest::newRow("Form22")
            << "Form22"
            << "График: X1 = 1, X2 = 1,5, X3 = 2"
            << "давление (мм.рт.ст) от время (с). X1 = 1: максимум 126,7 мм рт. ст. при t = 0,22 "
               "с, минимум 77,1 мм рт. ст. при t = 0,82 с; X2 = 1,5: максимум 146,6 мм рт. ст. при "
               "t = 1,04 с, минимум 79,9 мм рт. ст. при t = 0,01 с; X3 = 2: максимум 160,0 мм рт. "
               "ст. при t = 1,04 с, минимум 80,0 мм рт. ст. при t = 0,01 с";
    }
    void summaryAfterBuild() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, description);
        testing_support::RecordingDesktop desktop;
        const auto form = makeInvestigation(window, desktop);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QAccessibleInterface* const chart = QAccessible::queryAccessibleInterface(form->chart());
        // Taken before the build so the wait below can tell when the build's summary has replaced
        // it.
        const QString before = chart->text(QAccessible::Description);
        // Before any build, the accessible name is just the chart's title.
        QCOMPARE(chart->text(QAccessible::Name), form->chart()->title());
        typeAndBuild(*form, typicalValues(window));
        // The description may change only after queued work, so this polls (QTRY's default is five
        // seconds) rather than reading once.
        QTRY_VERIFY(chart->text(QAccessible::Description) != before);
        QCOMPARE(chart->text(QAccessible::Name), name);
        QCOMPARE(chart->text(QAccessible::Description), description);
    }

    // The menu key and Shift+F10 open the chart's menu at the readout, else at the plot's
    // centre; it is worked by keys, and Escape gives the focus back to the chart.
    void menuByKeys_data() {
        QTest::addColumn<bool>("shiftF10");
        QTest::addColumn<bool>("reading");
        QTest::newRow("menu key") << false << false;
        QTest::newRow("menu key at the readout") << false << true;
        QTest::newRow("Shift+F10") << true << false;
        QTest::newRow("Shift+F10 at the readout") << true << true;
    }
    void menuByKeys() {
        QFETCH(bool, shiftF10);
        QFETCH(bool, reading);
        Focused focused("Form22", typicalValues("Form22"));
        chart::ChartWidget& chart = focused.chart();
        // "RDD" shows the readout at the twenty-first computed time, so the menu has a readout to
        // open at.
        if (reading) press(&chart, "RDD");
        const auto& menu = *chart.tool<chart::ChartMenu>();
        if (shiftF10) {
            QTest::keyClick(&chart, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // The key, and the event the desktop makes of it.
            QTest::keyClick(&chart, Qt::Key_Menu);
            // Both positions are null, so the place where the menu opens comes from the chart
            // itself, as the comparison below requires.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(&chart, &event);
        }
        // The menu may not exist at once; openMenu() is checked for null before isVisible() is
        // called on it.
        QTRY_VERIFY(menu.openMenu() && menu.openMenu()->isVisible());
        // With a readout shown, the menu opens where the readout's line crosses the middle of its
        // box; otherwise it opens at the centre of the plot. Either point is in chart coordinates
        // and is mapped to the screen before the comparison.
        const QPoint expected =
            reading ? QPoint(focused.readout().lineX(), focused.readout().box().center().y())
                    : chart.layout().plot.center();
        QCOMPARE(menu.openMenu()->pos(), chart.mapToGlobal(expected));
        // Opening the menu must neither show a readout that was hidden nor hide one that was
        // shown.
        QCOMPARE(focused.readout().isShown(), reading);
        QTest::keyClick(menu.openMenu(), Qt::Key_Escape);
        // After Escape, the menu may be destroyed or only hidden; either one passes.
        QTRY_VERIFY(!menu.openMenu() || !menu.openMenu()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), &chart);
    }

    // "Значения кривых…" chosen by keys opens the values window, whose table keeps its headers.
    void valuesByKeys() {
        Focused focused("Form22", typicalValues("Form22"));
        chart::ChartWidget& chart = focused.chart();
        QTest::keyClick(&chart, Qt::Key_F10, Qt::ShiftModifier);
        auto& menu = *chart.tool<chart::ChartMenu>();
        QTRY_VERIFY(menu.openMenu() && menu.openMenu()->isVisible());
        QMenu* const open = menu.openMenu();
        // At most ten Down presses, so a menu without this entry ends the loop and fails the
        // comparison below instead of hanging.
        for (int i = 0; i < 10 && (!open->activeAction() || open->activeAction()->text() !=
                                                                QStringLiteral("Значения кривых…"));
             ++i)
            QTest::keyClick(open, Qt::Key_Down);
        QCOMPARE(open->activeAction()->text(), QStringLiteral("Значения кривых…"));
        QTest::keyClick(open, Qt::Key_Return);
        // The values window is found as a child of the chart, and it may appear only after the
        // menu's action has been handled.
        QTRY_VERIFY(chart.findChild<chart::CurveValuesWindow*>() &&
                    chart.findChild<chart::CurveValuesWindow*>()->isVisible());
        auto* const values = chart.findChild<chart::CurveValuesWindow*>();
        // The model's header and the accessible table must agree on seven columns.
        QCOMPARE(values->table().header.size(), 7);
        QAccessibleInterface* const table =
            QAccessible::queryAccessibleInterface(values->findChild<QWidget*>("Table"));
        QCOMPARE(table->role(), QAccessible::Table);
        QVERIFY(table->tableInterface());
        QCOMPARE(table->tableInterface()->columnCount(), 7);
        QCOMPARE(table->tableInterface()->rowCount(), 3);
        // A non-empty description for column 1 shows that the header text reaches screen readers,
        // not just the painted header.
        QVERIFY(!table->tableInterface()->columnDescription(1).isEmpty());
    }

    // The model menu's seven buttons are named with their column, each differently.
    void modelMenuNames() {
        testing_support::RecordingDesktop desktop;
        TForm15 menu(desktop);
        // A set, so two buttons with the same name would collapse and fail the count of seven.
        QSet<QString> names;
        for (const char* button :
             {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"}) {
            QAccessibleInterface* const iface =
                QAccessible::queryAccessibleInterface(menu.control(button));
            names.insert(iface->text(QAccessible::Name));
        }
        QCOMPARE(names.size(), 7);
        QVERIFY(names.contains(QStringLiteral("Систола: периферическое сопротивление (Х)")));
        QVERIFY(names.contains(
            QStringLiteral("Сердечный цикл: эластичность стенок крупных сосудов (С)")));
        // The names above are checked against the Russian text, which the Russian rows rely on
        // before English is ever installed.
        QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(&menu);
        QCOMPARE(window->role(), QAccessible::Window);
        QVERIFY(window->text(QAccessible::Description).startsWith("Исследование зависимости"));
    }

    // The eight windows captioned «Исследование» are told apart by their descriptions.
    void windowsToldApart() {
        testing_support::RecordingDesktop desktop;
        const app::WindowSet set(desktop);
        QSet<QString> descriptions;
        // Counts only the windows whose name is exactly «Исследование»; the others are checked
        // only for their role.
        int alike = 0;
        for (ui::Form* const window : set.windows()) {
            QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(window);
            QCOMPARE(iface->role(), QAccessible::Window);
            if (iface->text(QAccessible::Name) != QStringLiteral("Исследование")) continue;
            ++alike;
            descriptions.insert(iface->text(QAccessible::Description));
        }
        QCOMPARE(alike, 8);
        // Eight distinct descriptions for eight windows means no two of them can be confused.
        QCOMPARE(descriptions.size(), 8);
        QVERIFY(!descriptions.contains(QString()));
    }

    // Keys move the readout over the computed times; each move is said with the time and each
    // curve's value, by its value typed, in the program's language and number format.
    void keys_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("index");  // of the computed time read; -1 the last
        QTest::addColumn<QString>("said");
        // The first R shows the readout at index 0 and each later R or L moves one time, while U
        // and D move ten. Tracing "RDDDRR": R gives 0, the three Ds give 10, 20 and 30, and RR
        // gives 31 and 32. For "EUR", End is −1, U is −11 and R is −10. Moves stop at either end:
        // "HLU" stays at 0 and "ERD" stays at −1.
        QTest::newRow("first")
            << "Form22" << false << true << "R" << 0
            << "t = 0,01 с: X1 = 1 — 79,7; X2 = 1,5 — 79,9; X3 = 2 — 80,0 мм рт. ст.";
        QTest::newRow("next")
            << "Form22" << false << true << "RRR" << 2
            << "t = 0,03 с: X1 = 1 — 80,9; X2 = 1,5 — 81,5; X3 = 2 — 81,9 мм рт. ст.";
        QTest::newRow("back")
            << "Form22" << false << true << "RRRL" << 1
            << "t = 0,02 с: X1 = 1 — 80,0; X2 = 1,5 — 80,4; X3 = 2 — 80,6 мм рт. ст.";
        QTest::newRow("page down")
            << "Form22" << false << true << "RDD" << 20
            << "t = 0,21 с: X1 = 1 — 126,2; X2 = 1,5 — 131,8; X3 = 2 — 134,6 мм рт. ст.";
        QTest::newRow("page up")
            << "Form22" << false << true << "EUR" << -10
            << "t = 1,50 с: X1 = 1 — 85,5; X2 = 1,5 — 114,2; X3 = 2 — 132,7 мм рт. ст.";
        QTest::newRow("end")
            << "Form22" << false << true << "E" << -1
            << "t = 1,59 с: X1 = 1 — 79,4; X2 = 1,5 — 108,6; X3 = 2 — 127,8 мм рт. ст.";
        QTest::newRow("home")
            << "Form22" << false << true << "EH" << 0
            << "t = 0,01 с: X1 = 1 — 79,7; X2 = 1,5 — 79,9; X3 = 2 — 80,0 мм рт. ст.";
        QTest::newRow("stays at the first")
            << "Form22" << false << true << "HLU" << 0
            << "t = 0,01 с: X1 = 1 — 79,7; X2 = 1,5 — 79,9; X3 = 2 — 80,0 мм рт. ст.";
        QTest::newRow("stays at the last")
            << "Form22" << false << true << "ERD" << -1
            << "t = 1,59 с: X1 = 1 — 79,4; X2 = 1,5 — 108,6; X3 = 2 — 127,8 мм рт. ст.";
        // Point rows type their values with a point and expect every number spoken with a point;
        // the unit text stays Russian while the catalogue is Russian.
        QTest::newRow("decimal point")
            << "Form22" << false << false << "RDDDRR" << 32
            << "t = 0.31 с: X1 = 1 — 118.4; X2 = 1.5 — 127.0; X3 = 2 — 131.6 мм рт. ст.";
        // Times are spoken to three decimals for Form28 and Form9, and to two for Form22.
        QTest::newRow("3-D")
            << "Form28" << false << true << "RDRR" << 12
            << "t = 0,260 с: c1 = 0,6 — 155,0; c2 = 1,2 — 122,3; c3 = 2,4 — 102,5 мм рт. ст.";
        QTest::newRow("diastole")
            << "Form9" << false << true << "RD" << 10
            << "t = 0,100 с: Х1 = 0,5 — 101,6; Х2 = 1 — 110,4; Х3 = 2 — 115,1 мм рт. ст.";
        QTest::newRow("English")
            << "Form22" << true << false << "RDDDRR" << 32
            << "t = 0.31 s: X1 = 1 — 118.4; X2 = 1.5 — 127.0; X3 = 2 — 131.6 mm Hg";
        QTest::newRow("English, comma")
            << "Form22" << true << true << "RDDDRR" << 32
            << "t = 0,31 s: X1 = 1 — 118,4; X2 = 1,5 — 127,0; X3 = 2 — 131,6 mm Hg";
        QTest::newRow("English 3-D")
            << "Form28" << true << false << "RDRR" << 12
            << "t = 0.260 s: c1 = 0.6 — 155.0; c2 = 1.2 — 122.3; c3 = 2.4 — 102.5 mm Hg";
    }
    void keys() {
        QFETCH(QString, window);
        QFETCH(bool, english);
        QFETCH(bool, comma);
        QFETCH(QString, keys);
        QFETCH(int, index);
        QFETCH(QString, said);
        // Fails the row if the English catalogue cannot be installed; once it is installed it
        // stays for every later row.
        if (english) QVERIFY(app::useLanguage(app::Language::English));
        // The locale, not the language, decides the separator, so "English, comma" speaks English
        // text with decimal commas.
        QLocale::setDefault(comma ? QLocale(QLocale::Russian)
                                  : QLocale(QLocale::English, QLocale::UnitedStates));
        // The typed values must use the locale's separator, or the fields would not read them as
        // numbers.
        const QStringList values = comma ? typicalValues(window) : withPoint(typicalValues(window));
        Focused focused(window, values);
        QCOMPARE(QApplication::focusWidget(), &focused.chart());
        // No readout shows until a key is pressed, even while the chart has focus.
        QVERIFY(!focused.readout().isShown());
        press(&focused.chart(), keys);
        QVERIFY(focused.readout().isShown());
        QVERIFY(focused.readout().isKeyed());
        const std::vector<double> times = computedTimes(focused.chart());
        // A negative index counts from the end: −1 is the last time, and −10 is size − 10.
        const auto at = index < 0 ? static_cast<int>(times.size()) + index : index;
        QCOMPARE(focused.readout().time(), times.at(static_cast<std::size_t>(at)));
        // The line stands at that time, on the plane of the curves.
        const chart::ChartGeometry& g = focused.chart().layout();
        // The line's expected x is the pixel of that time at the bottom of the left axis on this
        // plane, rounded to whole pixels as the readout's line is.
        const double plane = chart::planeUnder(g, focused.chart().data(), {});
        QCOMPARE(focused.readout().lineX(),
                 qRound(chart::pixelAt(
                            g, {times.at(static_cast<std::size_t>(at)), g.leftMap.range().minimum},
                            plane)
                            .x()));
        // The reading is the chart's one child, focused and named by what the readout says.
        QAccessibleInterface* const chart = QAccessible::queryAccessibleInterface(&focused.chart());
        const QString summary = chart->text(QAccessible::Description);
        // While the readout shows, the chart has exactly one accessible child, the reading, and it
        // must be the same object as the focus child.
        QCOMPARE(chart->childCount(), 1);
        QAccessibleInterface* const reading = chart->focusChild();
        QVERIFY(reading);
        QCOMPARE(chart->child(0), reading);
        QCOMPARE(reading->parent(), chart);
        QVERIFY(reading->state().focused);
        QCOMPARE(reading->text(QAccessible::Name), said);
        // The box says the same time and values, and the reading stands where the box does.
        QVERIFY(said.startsWith(focused.readout().rows().front().text + ": "));
        // The reading's rectangle is the box in screen coordinates, so a screen reader's highlight
        // falls on the box.
        QCOMPARE(reading->rect(),
                 QRect(focused.chart().mapToGlobal(focused.readout().box().topLeft()),
                       focused.readout().box().size()));
        // One key more makes a new reading where there is a new time; leaving the chart takes
        // the reading away and keeps the summary.
        const QAccessible::Id first = QAccessible::uniqueId(reading);
        QTest::keyClick(&focused.chart(), Qt::Key_Left);
        // Only a key that changes the time must make a new reading; at index 0, Left leaves the
        // time unchanged and nothing is asserted.
        if (focused.readout().time() != times.at(static_cast<std::size_t>(at)))
            QVERIFY(QAccessible::uniqueId(chart->focusChild()) != first);
        // Tab moves focus off the chart, which must hide the readout and drop its accessible child
        // while the summary stays as it was.
        QTest::keyClick(&focused.chart(), Qt::Key_Tab);
        QVERIFY(!focused.readout().isShown());
        QCOMPARE(chart->childCount(), 0);
        QCOMPARE(chart->text(QAccessible::Description), summary);
    }
};

QTEST_MAIN(TestChartByKeyboard)
#include "test_chart_by_keyboard.moc"
