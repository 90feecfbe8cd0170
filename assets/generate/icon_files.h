#pragma once
// The heart of the program's icon as the files of the desktop's icon theme and of the Windows
// program (assets/icons/).

#include <QByteArray>
#include <array>

namespace generate {

// The square sizes in pixels of the theme's bitmap icons.
inline constexpr std::array kThemeIconSizes{16, 24, 32, 48, 64, 128, 256};
// Those of the Windows icon: every size Windows asks for at its display scales from 100 to 300 %
// (small icons of 16 to 48, large ones of 32 to 96 pixels, Explorer's views up to 256).
inline constexpr std::array kWindowsIconSizes{16, 20, 24, 28, 32, 36,  40, 48,
                                              56, 64, 72, 80, 96, 128, 256};

QByteArray heartThemeSvg();  // the square icon as scalable SVG
// The square icons of kWindowsIconSizes as one Windows .ico file, each size stored as PNG.
QByteArray heartWindowsIcon();

}  // namespace generate
