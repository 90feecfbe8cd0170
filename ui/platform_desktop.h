#pragma once
// The desktop the program runs on: the real one, or the web page's.

#include <memory>

#include "ui/desktop.h"

namespace ui {

std::unique_ptr<Desktop> makePlatformDesktop();

}  // namespace ui
