#include "chart/picture_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef Q_OS_WASM
#include <emscripten.h>

#include <QBuffer>
#include <memory>

namespace {

// The browser's asynchronous clipboard, which takes a PNG blob where the page may write there
// (a secure page, the click that asked for it just made). When it refuses, the page calls back
// with the handler it was given.
// clang-format off
EM_JS(void, writePngToClipboard, (const char* bytes, int size, void* refused), {
    const png = HEAPU8.slice(bytes, bytes + size);
    const answer = function(ok) { Module["_chartClipboardAnswered"](refused, ok); };
    try {
        const item = new ClipboardItem({"image/png": new Blob([png], {type: "image/png"})});
        navigator.clipboard.write([item]).then(function() { answer(1); },
                                               function() { answer(0); });
    } catch (e) {
        answer(0);
    }
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void chartClipboardAnswered(void* refused, int ok) {
    const std::unique_ptr<std::function<void()>> handler(
        static_cast<std::function<void()>*>(refused));
    if (!ok && *handler) (*handler)();
}

namespace chart {

void copyPicture(const QImage& picture, const std::function<void()>& refused) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Owned by the page's answer from here on, which frees it.
    auto handler = std::make_unique<std::function<void()>>(refused);
    writePngToClipboard(png.constData(), static_cast<int>(png.size()), handler.release());
}

}  // namespace chart

#else

namespace chart {

void copyPicture(const QImage& picture, const std::function<void()>&) {
    QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace chart

#endif
