// Not a test: writes the CSV file of an investigation window built with the given values, as the
// desktop program saves it, so that another build of the program (the web page) can be compared
// with it byte for byte: window_csv <window> <file> <ru|en> <locale> <field>...
#include <QApplication>
#include <QLocale>

#include "app/language.h"
#include "chart/chart_menu.h"
#include "tests/investigations/window_factory.h"
#include "tests/support/program_fonts.h"
#include "tests/support/recording_desktop.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: window_csv <window> <file> <ru|en> <locale> <field>...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing_support::installFontsAsAtStartUp();
    const auto language = app::languageNamed(argv[3]);
    if (!language || !app::useLanguage(*language)) return 2;
    QLocale::setDefault(QLocale(QString::fromLatin1(argv[4])));

    testing_support::RecordingDesktop desktop;
    desktop.savePath = QString::fromLocal8Bit(argv[2]);
    const auto window = testing_support::makeLaidOut(QString::fromLatin1(argv[1]), desktop);
    if (!window) return 2;
    for (int i = 5; i < argc; ++i) window->field(i - 4)->setText(QString::fromLocal8Bit(argv[i]));
    window->Button1Click();
    window->chart()->tool<chart::ChartMenu>()->saveData();
    return QFile::exists(desktop.savePath) ? 0 : 1;
}
