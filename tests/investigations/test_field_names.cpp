// What a screen reader says for each field of the seven investigation windows: the prompt
// declared with it, and for the three value fields the prompt above them with the value label;
// its description is the unit it is typed in. The printed header gives the same prompts.

#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "tests/investigations/window_factory.h"
#include "tests/support/recording_desktop.h"

class TestFieldNames : public QObject {
    Q_OBJECT
  private slots:
    // Rows are keyed by window and object name, not by the field's number. In Form20, Edit5
    // carries Qmax2 and Edit4 carries Qmax3: each name follows the label beside the edit, not the
    // edit's own number.
    void names_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        // The lambda builds the row tag as "window field", e.g. "Form9 Edit3", so a failing row
        // names its field. The three values must be streamed in the order the columns are declared
        // above.
        const auto row = [](const char* window, const char* field, const QString& name) {
            QTest::addRow("%s %s", window, field) << window << field << name;
        };
        // Form9's prompt above its three value fields, shared by its value rows. The value label
        // is appended after one space, so Edit3 expects the whole prompt, its colon, a space and
        // then "Х1 =".
        const QString resistances9 = "Задайте несколько значений периферического сопротивления:";
        // A single-value field is named by its prompt alone, and the prompt keeps its trailing
        // colon where the label text has one.
        row("Form9", "Edit1", "Задайте значение систолического давления:");
        row("Form9", "Edit2", "Задайте значение эластичности стенок крупных сосудов:");
        row("Form9", "Edit3", resistances9 + " Х1 =");
        row("Form9", "Edit5", resistances9 + " Х3 =");
        // Prompts whose labels are broken over two lines appear here on one line with single
        // spaces. Form24's Label2 has a newline and an indented second line, yet its name reads
        // "Задайте значение периферического сопротивления".
        row("Form24", "Edit1", "Задайте значение периферического сопротивления");
        row("Form24", "Edit2", "Задайте значение систолического давления");
        row("Form24", "Edit4",
            "Задайте несколько значений эластичности стенок крупных сосудов С2 =");
        row("Form20", "Edit1", "Задайте значение эластичности стенок крупных сосудов");
        row("Form20", "Edit2", "Задайте значение периферического сопротивления");
        row("Form20", "Edit3",
            "Задайте значения объемной скорости поступления крови в аорту Qmax1 =");
        row("Form20", "Edit5",
            "Задайте значения объемной скорости поступления крови в аорту Qmax2 =");
        row("Form20", "Edit4",
            "Задайте значения объемной скорости поступления крови в аорту Qmax3 =");
        row("Form26", "Edit1", "Задайте значение эластичности стенок крупных сосудов");
        row("Form26", "Edit2", "Задайте значение объемной скорости поступления крови в аорту");
        row("Form26", "Edit3", "Задайте несколько значений периферического сопротивления: x1 =");
        row("Form28", "Edit1", "Задайте значение объемной скорости поступления крови в аорту");
        row("Form28", "Edit2", "Задайте значение периферического сопротивления");
        row("Form28", "Edit5",
            "Задайте несколько значений эластичности стенок крупных сосудов c3 =");
        row("Form16", "Edit1", "Задайте значение периферического сопротивления");
        row("Form16", "Edit2", "Задайте значение объемной скорости поступления крови в аорту");
        row("Form16", "Edit5",
            "Задайте несколько значений эластичности стенок крупных сосудов C1 =");
        row("Form16", "Edit3",
            "Задайте несколько значений эластичности стенок крупных сосудов C2 =");
        row("Form16", "Edit4",
            "Задайте несколько значений эластичности стенок крупных сосудов C3 =");
        row("Form22", "Edit1", "Задайте значение эластичности стенок крупных сосудов");
        row("Form22", "Edit2", "Задайте значение объемной скорости поступления крови в аорту");
        row("Form22", "Edit3", "Задайте несколько значений периферического сопротивления X1 =");
        row("Form22", "Edit4", "Задайте несколько значений периферического сопротивления X2 =");
    }
    // Builds the window fully laid out and finds the edit by object name. The name is checked
    // twice: on the widget, and through the accessibility interface a screen reader queries. That
    // interface must also report the editable-text role.
    void names() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, name);
        testing_support::RecordingDesktop desktop;
        const auto form = testing_support::makeLaidOut(window, desktop);
        QWidget* const edit = form->control(field);
        // Stops the row before a missing control would be dereferenced below.
        QVERIFY(edit);
        QCOMPARE(edit->accessibleName(), name);
        QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // Each field is described by its unit; a peak inflow is typed in tens of ml/s.
    void units_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("unit");
        QTest::newRow("Form9 P0") << "Form9"
                                  << "Edit1"
                                  << "мм рт. ст.";
        QTest::newRow("Form9 C") << "Form9"
                                 << "Edit2"
                                 << "мл/мм рт. ст.";
        QTest::newRow("Form9 X1") << "Form9"
                                  << "Edit3"
                                  << "мм рт. ст.·с/мл";
        QTest::newRow("Form20 Qmax1") << "Form20"
                                      << "Edit3"
                                      << "мл/с ×10";
        QTest::newRow("Form28 Qmax") << "Form28"
                                     << "Edit1"
                                     << "мл/с ×10";
        QTest::newRow("Form16 C1") << "Form16"
                                   << "Edit5"
                                   << "мл/мм рт. ст.";
        QTest::newRow("Form22 X3") << "Form22"
                                   << "Edit5"
                                   << "мм рт. ст.·с/мл";
    }
    // Unlike names(), this builds the window with makeInvestigation. The unit is read only through
    // the interface's Description text. "мл/с ×10" tells the user that the typed number counts
    // tens of ml/s.
    void units() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, unit);
        testing_support::RecordingDesktop desktop;
        const auto form = testing_support::makeInvestigation(window, desktop);
        QAccessibleInterface* const iface =
            QAccessible::queryAccessibleInterface(form->control(field));
        QCOMPARE(iface->text(QAccessible::Description), unit);
    }

    // Each field is named by the label declared with it, whatever stands where.
    void namesFromDeclaredPrompts() {
        testing_support::RecordingDesktop desktop;
        for (const QString& window : testing_support::investigationNames()) {
            const auto form = testing_support::makeInvestigation(window, desktop);
            // Walks the window's own table of fields rather than a fixed list, so any field the
            // table declares is covered.
            for (const investigations::FieldSpec& f : form->investigationSpec().fields) {
                // The prompt is looked up by the label name the table gives, and QVERIFY stops the
                // test if no label is found.
                const auto* const prompt = form->control<QLabel>(QLatin1String(f.prompt));
                QVERIFY(prompt);
                // simplified() collapses a two-line prompt's newline and indentation into single
                // spaces and drops trailing spaces, so "Х1 = " is matched as "Х1 =". endsWith lets
                // a value field's name begin with the heading prompt above it.
                QVERIFY(form->control(QLatin1String(f.name))
                            ->accessibleName()
                            .endsWith(prompt->text().simplified()));
            }
        }
    }

    // Every field of every window has a name, and no two fields of a window share one.
    void everyFieldNamedOnce() {
        testing_support::RecordingDesktop desktop;
        for (const QString& window : testing_support::investigationNames()) {
            const auto form = testing_support::makeLaidOut(window, desktop);
            QSet<QString> names;
            // Every window's fields are numbered 1 to 5, and field(number) finds them by that
            // number rather than by object name.
            for (int number = 1; number <= 5; ++number) {
                const QString name = form->field(number)->accessibleName();
                // The window name serves as the failure message, since this test has no data rows
                // to tag it.
                QVERIFY2(!name.isEmpty(), qPrintable(window));
                names.insert(name);
            }
            // The set drops duplicates, so five distinct names leave five entries. Any two equal
            // names make the count smaller and fail the window.
            QCOMPARE(names.size(), 5);
        }
    }
};

QTEST_MAIN(TestFieldNames)
#include "test_field_names.moc"
