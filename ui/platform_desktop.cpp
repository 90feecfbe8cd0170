/*
 * Makes the build platform's desktop: a WebDesktop for WebAssembly builds, else a QtDesktop.
 */
#include "ui/platform_desktop.h"

#include "ui/web_desktop.h"

namespace ui {

std::unique_ptr<Desktop> makePlatformDesktop() {
#ifdef Q_OS_WASM
    return std::make_unique<WebDesktop>();
#else
    return std::make_unique<QtDesktop>();
#endif
}

}  // namespace ui
