// A bare Qt page: one empty window of the title window's size, and the same word to the page
// once it is drawn as the program gives (app/web_page.cpp).
#include <emscripten.h>

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(996, 639);
    window.setVisible(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // clang-format off
    EM_ASM({
        window.hemodynamicsShownAt = performance.now();
        window.dispatchEvent(new Event("hemodynamics-shown"));
    });
    // clang-format on
    return QApplication::exec();
}
