#pragma once
// The pictures of the program, each drawn to its description at its designed size. A picture is
// drawn for a screen of `scale` device pixels per designed pixel: its painter works in designed
// pixels, and the image holds the scale as its device pixel ratio, so that a window shows it at
// its designed size with every device pixel drawn.

#include <QImage>
#include <QSize>

namespace drawings {

// The language of the words and letters in a picture: the program's Russian, or English.
enum class Words { Russian, English };

QImage circulatorySystem(qreal scale = 1);  // 400 x 600
// 631 x 289, the elastic-reservoir model
QImage figure1(Words words = Words::Russian, qreal scale = 1);
// 643 x 415, pressure and ejection rate over two cycles
QImage figure2(Words words = Words::Russian, qreal scale = 1);
// 435 x 394, diastolic decay of the aortic pressure
QImage figure3(Words words = Words::Russian, qreal scale = 1);
QImage equation2(qreal scale = 1);                                // 83 x 32
QImage equation3(qreal scale = 1);                                // 117 x 41
QImage equation4(Words words = Words::Russian, qreal scale = 1);  // 123 x 39
QImage equation5(qreal scale = 1);                                // 113 x 37
QImage equation6(qreal scale = 1);                                // 123 x 42
QImage equations7And8(qreal scale = 1);                           // 99 x 121
QImage equations9And10(qreal scale = 1);                          // 128 x 173
QImage khanAcademyLogo(qreal scale = 1);                          // 300 x 300

// The device pixels of a picture designed `size` large, drawn for `scale`: rounded up, so that
// the picture covers its designed size.
QSize scaledSize(QSize size, qreal scale);

// An empty canvas for a picture designed `size` large, drawn for `scale` (see above).
QImage canvas(QSize size, qreal scale, QImage::Format format, const QColor& fill);
// A white one.
QImage whiteCanvas(int width, int height, qreal scale = 1);

}  // namespace drawings
