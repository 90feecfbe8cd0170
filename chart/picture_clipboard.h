#pragma once
// A picture put on the clipboard. A desktop's clipboard takes it at once; a browser's takes it
// only when it allows the page to write there, and says so later.

#include <QImage>
#include <functional>

namespace chart {

// `refused` runs, now or later from the event loop, when the clipboard did not take the picture.
void copyPicture(const QImage& picture, const std::function<void()>& refused);

}  // namespace chart
