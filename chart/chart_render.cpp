/*
 * Draws the chart onto any paint device: the layout is made in a widget-sized space of `size` and
 * the painter is scaled so that space fills the target rectangle. The image, the SVG and the
 * printed page all go through renderChart with the widget's edge off and exact drawing on; the SVG
 * and the page also ask for vectors. pngBytes encodes an image it is given, such as one from
 * chartImage. printChart stacks the header lines down the page, keeping the height used in `top`,
 * and fits the chart into what is left.
 */
#include "chart/chart_render.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "chart/chart_layout.h"
#include "chart/chart_texts.h"

namespace chart {

void renderChart(QPainter& painter, const QRectF& target, const ChartData& data,
                 const ViewState& view, QSize size, const DrawOptions& options) {
    // An empty size would put a zero under the division in the scale, and an empty target has
    // nothing to draw into; it returns before save(), so nothing needs restoring.
    if (size.isEmpty() || target.isEmpty()) return;
    painter.save();
    painter.translate(target.topLeft());
    // Example: size 800×600 into a target of 1600×1200 scales by 2 each way, so the layout stays
    // at 800×600 and the device draws it at its own resolution.
    painter.scale(target.width() / size.width(), target.height() / size.height());
    // The clip is in the scaled coordinates, so anything drawn past the layout's rectangle stays
    // inside the target.
    painter.setClipRect(QRect(QPoint(0, 0), size));
    drawChart(painter, chartGeometry(QRect(QPoint(0, 0), size), data, view), data, view, options);
    painter.restore();
}

QString chartTitle(const ChartData& data) {
    // The title's lines are joined by spaces and their blanks collapsed, so a title of blanks only
    // counts as none.
    const QString title = data.settings().title.join(QLatin1Char(' ')).simplified();
    return title.isEmpty() ? chartText(QT_TRANSLATE_NOOP("Chart", "График")) : title;
}

QImage chartImage(const ChartData& data, const ViewState& view, QSize size, qreal pixelRatio) {
    // Example: size 400×300 at ratio 2 gives 800×600 pixels; the device pixel ratio makes the
    // painter work in the 400×300 logical units that renderChart's target is given in.
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    // RGB32 has no transparency, so the background is filled before the chart is drawn over it.
    image.fill(data.settings().backgroundColour());
    QPainter painter(&image);
    renderChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), data, view, size,
                {.edge = false, .exact = true});
    return image;
}

QByteArray chartSvg(const ChartData& data, const ViewState& view, QSize size,
                    const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setResolution(96);  // the size of the chart on a desktop of 96 dots per inch
    {
        QPainter painter(&svg);
        renderChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), data, view, size,
                    {.edge = false, .vector = true, .exact = true});
    }
    return buffer.data();
}

QByteArray pngBytes(const QImage& image) {
    // Marked with the resolution of its device pixel ratio, so that a word processor places it
    // at the size it had on screen.
    QImage marked = image;
    // Example: 96 / 0.0254 is about 3779.5 dots per metre at ratio 1, so ratio 2 gives 7559.
    const int dotsPerMetre = qRound(96 / 0.0254 * image.devicePixelRatio());
    marked.setDotsPerMeterX(dotsPerMetre);
    marked.setDotsPerMeterY(dotsPerMetre);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(marked) ? buffer.data() : QByteArray();
}

void printChart(QPagedPaintDevice& device, const QStringList& header, const ChartData& data,
                const ViewState& view, QSize size) {
    QPainter painter(&device);
    // The painter's origin is the corner of the printable area.
    const QRectF page(QPointF(0, 0),
                      QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
    double top = 0;
    for (qsizetype i = 0; i < header.size(); ++i) {
        QFont font = chartFont();
        // The first line is the heading: 14 points and bold; the rest are 11 points.
        font.setPointSizeF(i == 0 ? 14 : 11);
        font.setBold(i == 0);
        painter.setFont(font);
        // The metrics are taken for the device, so the gaps are in its pixels, like the page.
        const QFontMetricsF fm(font, &device);
        const QRectF room(0, top, page.width(), page.height() - top);
        // The wrapped text's height, so that the next line starts below the last line of this one.
        const QRectF used = painter.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, header[i]);
        painter.drawText(room, Qt::AlignLeft | Qt::TextWordWrap, header[i]);
        top += used.height() + (i == 0 ? fm.height() * 0.6 : fm.height() * 0.15);
    }
    // A line of the chart's font is left between the header and the chart.
    top += QFontMetricsF(chartFont(), &device).height();
    // The page's width, or less when the chart would run off the bottom of the page.
    const double scale =
        std::min(page.width() / size.width(), (page.height() - top) / size.height());
    // Once the header has filled the page there is no room left, and the chart is not drawn.
    if (scale <= 0) return;
    renderChart(painter, QRectF(0, top, size.width() * scale, size.height() * scale), data, view,
                size, {.edge = false, .vector = true, .exact = true});
}

}  // namespace chart
