// The command line read before the application object exists, its answers, and the check that
// holds back the platform plugin's warnings until the display has opened.

#include <QLoggingCategory>
#include <QtTest>

#include "app/about.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "tests/support/command_line_args.h"

// Lets Action be a QTest column type, as required by addColumn<Action> and QFETCH.
Q_DECLARE_METATYPE(app::CommandLine::Action)

namespace {

using Action = app::CommandLine::Action;
using testing_support::readArguments;

// fromStdString reads UTF-8, so the Russian error texts compare as text and not as bytes.
QString text(const std::string& s) { return QString::fromStdString(s); }

// What reached the message handler that was in place before a DisplayCheck.
QStringList delivered;
// The message type is dropped, so a held info message and a warning are recorded alike, e.g.
// "qt.qpa.xcb first".
void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
    delivered << QString::fromLatin1(context.category) + QLatin1Char(' ') + message;
}

// The category the check holds back; "hemodynamics.test" is a category it does not touch, used to
// show that other messages pass at once.
Q_LOGGING_CATEGORY(platformPlugin, "qt.qpa.xcb")
Q_LOGGING_CATEGORY(elsewhere, "hemodynamics.test")

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void reads_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("error");  // a part of the error text
        QTest::addColumn<bool>("styleChosen");
        QTest::addColumn<QString>("display");
        // Only error rows give the error part, and only the rows of Qt's options give the style
        // and display, so the defaults leave the rest short.
        const auto row = [](const char* name, const QStringList& arguments, Action action,
                            const QString& error = {}, bool style = false,
                            const QString& display = {}) {
            QTest::newRow(name) << arguments << action << error << style << display;
        };
        row("nothing", {}, Action::Run);
        row("--help", {"--help"}, Action::Help);
        row("-h", {"-h"}, Action::Help);
        row("--version", {"--version"}, Action::Version);
        row("-v", {"-v"}, Action::Version);
        // Qt's own options and their values are consumed; only -display's value is kept, and
        // -style sets styleChosen.
        row("Qt's options",
            {"-platform", "offscreen", "-style", "Fusion", "-display", ":1", "-reverse", "-name",
             "lab", "-nograb"},
            Action::Run, {}, true, ":1");
        row("two dashes and joined values",
            {"--platform", "offscreen", "--style=Windows", "-stylesheet=lab.qss", "--sync"},
            Action::Run, {}, true);
        // -stylesheet takes a value but does not count as choosing a style.
        row("style sheet is not a style", {"-stylesheet", "lab.qss"}, Action::Run);
        row("help after Qt's options", {"-platform", "offscreen", "--help"}, Action::Help);
        row("the first option decides", {"--version", "--help"}, Action::Version);
        // -title takes "--help" as its value, so no help is asked for.
        row("a value that looks like an option", {"-title", "--help"}, Action::Run);
        row("unknown option", {"--colour"}, Action::Error, "неизвестный параметр «--colour»");
        // An unknown option is an error even when --help comes after it.
        row("unknown before help", {"-x", "--help"}, Action::Error, "«-x»");
        row("unknown after Qt's option", {"-platform", "offscreen", "-fullscreen"}, Action::Error,
            "«-fullscreen»");
        row("value missing", {"-style"}, Action::Error, "параметру «-style» нужно значение");
        row("argument", {"lesson.txt"}, Action::Error, "лишний аргумент «lesson.txt»");
        row("lone dash", {"-"}, Action::Error, "лишний аргумент «-»");
        // An empty argument counts as a stray argument, and it is quoted as empty.
        row("empty", {""}, Action::Error, "лишний аргумент «»");
    }
    void reads() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, error);
        QFETCH(bool, styleChosen);
        QFETCH(QString, display);
        const app::CommandLine commandLine = readArguments(arguments);
        QCOMPARE(commandLine.action, action);
        // The error text is checked only for error rows, and every other action must carry an
        // empty error.
        if (action == Action::Error) {
            QVERIFY2(text(commandLine.error()).contains(error), commandLine.error().c_str());
        } else {
            QVERIFY(commandLine.error().empty());
        }
        // Style and display are compared only for Run, the only action that goes on to start the
        // program.
        if (action == Action::Run) {
            QCOMPARE(commandLine.styleChosen, styleChosen);
            QCOMPARE(text(commandLine.display), display);
        }
    }

    // A count of zero with a null argument vector must still read as a plain run.
    void noArgumentsAtAll() { QCOMPARE(app::readCommandLine(0, nullptr).action, Action::Run); }

    void programNameWithoutFolder() {
        QCOMPARE(app::programName("/usr/bin/hemodynamics"), std::string("hemodynamics"));
        QCOMPARE(app::programName("./lab"), std::string("lab"));
        QCOMPARE(app::programName("hemodynamics"), std::string("hemodynamics"));
        // With an empty or null name, the program name falls back to "hemodynamics".
        QCOMPARE(app::programName(""), std::string("hemodynamics"));
        QCOMPARE(app::programName(nullptr), std::string("hemodynamics"));
    }

    void answers() {
        const QString help = text(app::helpText("lab"));
        QVERIFY(help.startsWith("Использование: lab [параметр]\n"));
        QVERIFY(help.contains("--help") && help.contains("--version"));
        QVERIFY(help.contains("xvfb-run -a lab"));
        QVERIFY(help.endsWith('\n'));

        const QString version = text(app::versionText());
        QCOMPARE(version,
                 QStringLiteral("Модель гемодинамики сосудистого русла (hemodynamics) %1\n")
                     .arg(QString::fromLatin1(app::kVersion)));

        const QString error = text(app::errorLine("lab", readArguments({"--colour"})));
        QCOMPARE(error,
                 QStringLiteral("lab: неизвестный параметр «--colour»; справка: lab --help\n"));
    }

    void noDisplayLineIsOneLine_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("says");
        QTest::newRow("none") << QString() << "переменная DISPLAY пуста";
        QTest::newRow("unanswered") << ":7"
                                    << "«:7» не открывается";
    }
    void noDisplayLineIsOneLine() {
        QFETCH(QString, display);
        QFETCH(QString, says);
        const QString line = text(app::noDisplayLine("lab", display.toStdString()));
        QVERIFY(line.startsWith("lab: "));
        QVERIFY(line.contains(says));
        QVERIFY(line.contains("xvfb-run -a lab"));
        // A single newline, the one that ends the line, so the message stays on one line of a
        // terminal.
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
    }

    // The plugin's warnings wait until the display has opened, in their order; others pass at
    // once; afterwards the earlier handler is back.
    void displayCheckHoldsBackThePluginsWarnings() {
        delivered.clear();
        const QtMessageHandler before = qInstallMessageHandler(record);
        {
            app::DisplayCheck check("lab", {});
            qCWarning(platformPlugin, "first");
            qCWarning(elsewhere, "other");
            qCInfo(platformPlugin, "second");
            // The plugin's warning and info are held back, while the other category has already
            // passed.
            QCOMPARE(delivered, QStringList{"hemodynamics.test other"});
            // passed() releases what was held, in the order it arrived, after the message that
            // went through at once.
            check.passed();
            QCOMPARE(delivered, (QStringList{"hemodynamics.test other", "qt.qpa.xcb first",
                                             "qt.qpa.xcb second"}));
            qCWarning(platformPlugin, "later");
            // After passed() the plugin's messages go straight through: four delivered, none held.
            QCOMPARE(delivered.size(), 4);
        }
        // qInstallMessageHandler returns the handler it replaces, so getting record back shows the
        // check restored it when destroyed.
        QVERIFY(qInstallMessageHandler(before) == &record);
    }

    void displayCheckEndsWithItsLife() {
        delivered.clear();
        const QtMessageHandler before = qInstallMessageHandler(record);
        { app::DisplayCheck check("lab", {}); }
        QVERIFY(qInstallMessageHandler(before) == &record);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
