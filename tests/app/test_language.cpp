// The language of the program's texts: chosen from the user's interface languages or by
// --language, and the English catalogue complete, every window text translated.

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/language.h"
#include "app/web_page.h"
#include "tests/support/command_line_args.h"
#include "tests/support/cyrillic.h"

// Registers app::Language with Qt's type system, so it can be a column of QTest data and be taken
// out again with QFETCH.
Q_DECLARE_METATYPE(app::Language)

using testing_support::readArguments;

class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    // The rows expect the first of the interface languages that is Russian or English to decide:
    // German, then Russian, then English gives Russian. A list with neither, the C locale or an
    // empty list gives Russian. A --language value outweighs the desktop.
    void choice_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("option");
        QTest::addColumn<app::Language>("chosen");
        using app::Language;
        QTest::newRow("Russian desktop") << QStringList{"ru-RU", "ru"} << "" << Language::Russian;
        QTest::newRow("English desktop") << QStringList{"en-US", "en"} << "" << Language::English;
        QTest::newRow("British English") << QStringList{"en-GB"} << "" << Language::English;
        QTest::newRow("German, then English")
            << QStringList{"de-DE", "en-US"} << "" << Language::English;
        QTest::newRow("German, then Russian, then English")
            << QStringList{"de-DE", "ru-RU", "en-US"} << "" << Language::Russian;
        QTest::newRow("German only") << QStringList{"de-DE", "de"} << "" << Language::Russian;
        QTest::newRow("C locale") << QStringList{"C"} << "" << Language::Russian;
        QTest::newRow("nothing") << QStringList{} << "" << Language::Russian;
        QTest::newRow("--language en on a Russian desktop")
            << QStringList{"ru-RU"} << "en" << Language::English;
        QTest::newRow("--language ru on an English desktop")
            << QStringList{"en-US"} << "ru" << Language::Russian;
    }
    void choice() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, option);
        QFETCH(app::Language, chosen);
        // chooseLanguage takes the option as a std::string; rows without --language pass an empty
        // one.
        QCOMPARE(app::chooseLanguage(uiLanguages, option.toStdString()), chosen);
    }

    // A web page's address asks for a language as --language does; anything else leaves the
    // choice to the browser's languages.
    void pageAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<app::Language>("chosen");
        using app::Language;
        const QString page = QStringLiteral("https://lab.example/hemodynamics/index.html");
        // The lang parameter is matched whatever its case ("RU"), among other parameters and
        // before a fragment.
        QTest::newRow("English asked, Russian browser")
            << page + "?lang=en" << QStringList{"ru-RU"} << Language::English;
        QTest::newRow("Russian asked, among others")
            << page + "?x=1&lang=RU#top" << QStringList{"en-US"} << Language::Russian;
        QTest::newRow("nothing asked") << page << QStringList{"en-GB"} << Language::English;
        // A value the program has no catalogue for, or an empty one, leaves the choice to the
        // browser's languages: de with en-US gives English, and an empty value with ru gives
        // Russian.
        QTest::newRow("a language the program lacks")
            << page + "?lang=de" << QStringList{"en-US"} << Language::English;
        QTest::newRow("an empty value")
            << page + "?lang=" << QStringList{"ru"} << Language::Russian;
    }
    void pageAddress() {
        QFETCH(QString, address);
        QFETCH(QStringList, uiLanguages);
        QFETCH(app::Language, chosen);
        QCOMPARE(app::chooseLanguage(uiLanguages, app::languageInAddress(address)), chosen);
        // The test runs outside any web page, so pageLanguage is expected to give an empty string.
        QCOMPARE(app::pageLanguage(), std::string());
    }

    void languageOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        // An empty error column means no error is expected; language stays empty both when the
        // option is absent and when it is rejected.
        QTest::newRow("none") << QStringList{} << ""
                              << "";
        QTest::newRow("separate value") << QStringList{"--language", "en"} << "en"
                                        << "";
        QTest::newRow("joined value") << QStringList{"--language=ru"} << "ru"
                                      << "";
        // Qt's own options, such as -style with its value, are passed over, neither reported nor
        // taken as the language.
        QTest::newRow("with Qt's options")
            << QStringList{"-style", "Fusion", "--language", "en"} << "en"
            << "";
        // The errors are expected in Russian because readArguments is given no catalogue here.
        QTest::newRow("unknown language") << QStringList{"--language", "de"} << ""
                                          << "неизвестный язык «de», есть ru и en";
        QTest::newRow("no value") << QStringList{"--language"} << ""
                                  << "параметру «--language» нужно значение";
    }
    void languageOption() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, error);
        const app::CommandLine commandLine = readArguments(arguments);
        QCOMPARE(QString::fromStdString(commandLine.error()), error);
        QCOMPARE(QString::fromStdString(commandLine.language), language);
    }

    // The command line's answers in English, read from the catalogue before Qt is set up.
    void answersInEnglish() {
        QTranslator english;
        // The compiled catalogue is read from the program's resources, not from the source folder.
        QVERIFY(english.load(QStringLiteral(":/translations/hemodynamics_en.qm")));
        // helpText takes the program name to show in its usage line and the translator to word it
        // with.
        const QString help = QString::fromStdString(app::helpText("lab", &english));
        QVERIFY2(help.startsWith(QStringLiteral("Usage: lab [option]\nHemodynamic model of the "
                                                "vascular bed: a teaching program")),
                 qPrintable(help));
        QVERIFY(help.contains(QStringLiteral("--language ru|en")));
        // The title as the desktop entry and the Windows installer give it.
        QCOMPARE(QString::fromStdString(app::versionText(&english)),
                 QStringLiteral(ENGLISH_NAME " (hemodynamics) 1.0.0\n"));
        // The unknown option is reported even though a valid --language en comes before it.
        QCOMPARE(QString::fromStdString(app::errorLine(
                     "lab", readArguments({"--language", "en", "--bogus"}), &english)),
                 QStringLiteral("lab: unknown option «--bogus»; help: lab --help\n"));
        // noDisplayLine quotes the display name it is given, here ":7", inside the message.
        QCOMPARE(QString::fromStdString(app::noDisplayLine("lab", ":7", &english)),
                 QStringLiteral("lab: no graphical display: the display «:7» does not open; start "
                                "the program in a graphical session or like this: xvfb-run -a "
                                "lab\n"));
        QVERIFY(!testing_support::hasCyrillic(help));
        // Without the catalogue, the Russian answers as they always were.
        QVERIFY(QString::fromStdString(app::helpText("lab"))
                    .startsWith(QStringLiteral("Использование: lab [параметр]")));
    }

    // Every text of the catalogue is translated, and none is left from texts that are gone.
    void catalogueIsComplete() {
        // The .ts source is read rather than the compiled .qm, because only the source marks which
        // translations are unfinished.
        QFile file(QStringLiteral(TRANSLATIONS_DIR "/hemodynamics_en.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context, source;
        QStringList unfinished;
        int messages = 0;
        while (!xml.atEnd()) {
            // Only start elements matter; the latest context name and the latest source are kept,
            // so each translation is reported with the message it follows.
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("name")) context = xml.readElementText();
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            ++messages;
            const QString type = xml.attributes().value("type").toString();
            // Any type attribute marks a translation as not done, as in Qt Linguist's unfinished,
            // obsolete or vanished. So does an empty or blank text.
            if (!type.isEmpty() || xml.readElementText().trimmed().isEmpty())
                unfinished << context + QStringLiteral(": ") + source;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A catalogue that parses but holds almost nothing would otherwise pass, since its list of
        // unfinished texts would be empty.
        QVERIFY(messages > 100);
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
    }
};

// Only a QCoreApplication is made: none of these tests opens a window.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
