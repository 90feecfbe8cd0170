// The formula pictures of the theory pages: black serif type on white, variables in italic,
// fractions built up, each ending with the punctuation of its sentence.

#include <QPainter>
#include <cstdio>

#include "assets/drawings/drawings.h"
#include "assets/drawings/typesetter.h"

namespace drawings {

namespace {

// One formula line: its typeset box and the y of its vertical middle in designed pixels, which
// drawCentred turns into a baseline.
struct Line {
    Box box;
    double centreY;
};

// Draws the lines left-aligned at x; warns when a line does not fit the width that the window
// shows of the picture.
QImage formulaPicture(int width, int height, qreal scale, int visibleWidth, double x,
                      const std::vector<Line>& lines) {
    // Each caller passes a fixed picture size, visible width and left x for its own formulas, so
    // changing a Typesetter's size means checking these numbers again.
    QImage image = whiteCanvas(width, height, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (const Line& line : lines) {
        // Said where the committed pictures are drawn, at their designed size.
        if (scale == 1 && x + line.box.width > visibleWidth - 1)
            std::fprintf(stderr, "formula line %.1f px wide does not fit %d px\n", line.box.width,
                         visibleWidth);
        // Lines are placed independently, so the centreY values chosen by the callers are what
        // keep stacked lines from overlapping.
        drawCentred(painter, line.box, x, line.centreY);
    }
    return image;
}

// Q with a zero subscript at 0.7 of the type size; subscript lowers the zero by 0.22 of the
// Typesetter's size.
Box q0(const Typesetter& t) { return t.subscript(t.math("Q"), t.math("0", 0.7)); }
Box p0(const Typesetter& t) { return t.subscript(t.math("P"), t.math("0", 0.7)); }
// Builds the fraction d<top> over dt with an upright d from the braces, while a Latin top stays
// italic: "V" gives dV over dt.
Box dOver(const Typesetter& t, const char* top) {
    return t.fraction(t.math(QString::fromUtf8("{d}") + QString::fromUtf8(top)), t.math("{d}t"));
}
Box pOverR(const Typesetter& t) { return t.fraction(t.math("P(t)"), t.math("R")); }
Box oneOverCR(const Typesetter& t) { return t.fraction(t.math("1"), t.math("CR")); }

}  // namespace

// Each equation builds its lines of boxes and hands them to formulaPicture; here an 83 x 32
// picture with the single line centred at y = 16.
QImage equation2(qreal scale) {
    const Typesetter t(15);
    const Box line = t.row({dOver(t, "V"), t.math(" = C"), dOver(t, "P"), t.math(".")});
    return formulaPicture(83, 32, scale, 81, 2, {{line, 16}});
}

QImage equation3(qreal scale) {
    const Typesetter t(15);
    const Box line = t.row({t.math("Q(t) = "), dOver(t, "V"), t.math(QString::fromUtf8(" + ")),
                            q0(t), t.math("(t),")});
    return formulaPicture(117, 41, scale, 117, 2, {{line, 21}});
}

// Only this formula depends on the language: the venous subscript is a Latin v in English and a
// Cyrillic letter otherwise, which math sets upright because it italicises only ASCII letters.
QImage equation4(Words words, qreal scale) {
    const Typesetter t(15);
    const char* const venous = words == Words::English ? "v" : "в";
    const Box numerator = t.row(
        {t.math(QString::fromUtf8("P(t) − ")), t.subscript(t.math("P"), t.math(venous, 0.7))});
    const Box line =
        t.row({q0(t), t.math("(t) = "), t.fraction(numerator, t.math("R")), t.math(",")});
    return formulaPicture(123, 39, scale, 121, 2, {{line, 20}});
}

QImage equation5(qreal scale) {
    const Typesetter t(15);
    const Box line = t.row({q0(t), t.math("(t) = "), pOverR(t), t.math(".")});
    // The picture is 113 wide but is checked against 105: with x = 2 the warning comes once the
    // line is wider than 105 − 1 − 2 = 102 pixels.
    return formulaPicture(113, 37, scale, 105, 2, {{line, 19}});
}

QImage equation6(qreal scale) {
    // Set at 14 pixels, one smaller than the formulas above it, and placed at x = 1.
    const Typesetter t(14);
    const Box line = t.row({t.math("Q(t) = C"), dOver(t, "P"), t.math(QString::fromUtf8(" + ")),
                            pOverR(t), t.math(".")});
    return formulaPicture(123, 42, scale, 121, 1, {{line, 22}});
}

// Three lines at centres 17, 60 and 103, 43 pixels apart, each holding a fraction whose numerator
// and denominator need that room.
QImage equations7And8(qreal scale) {
    const Typesetter t(13);
    const Box first = t.row(
        {t.math("0 = C"), dOver(t, "P"), t.math(QString::fromUtf8(" + ")), pOverR(t), t.math(";")});
    const Box middle = t.row(
        {t.math(QString::fromUtf8("−C")), dOver(t, "P"), t.math(" = "), pOverR(t), t.math(";")});
    const Box last = t.row({t.fraction(t.math("{d}P"), t.math("P")),
                            t.math(QString::fromUtf8(" = −")), oneOverCR(t), t.math("{d}t.")});
    return formulaPicture(99, 121, scale, 99, 1, {{first, 17}, {middle, 60}, {last, 103}});
}

QImage equations9And10(qreal scale) {
    const Typesetter t(12);
    // The lower limit is scaled twice: P at 0.7 and its 0 at 0.5 of 12 pixels, which font rounds
    // to 8 and 6 pixels.
    const Box smallP0 = t.subscript(t.math("P", 0.7), t.math("0", 0.5));
    const Box first =
        t.row({t.integral(smallP0, t.math("P", 0.7)), t.fraction(t.math("{d}P"), t.math("P")),
               t.math(QString::fromUtf8(" = −")), oneOverCR(t), t.gap(2),
               t.integral(t.math("0", 0.7), t.math("t", 0.7)), t.math("{d}t;")});
    const Box second =
        t.row({t.evaluated(t.math("{ln}|P|"), smallP0, t.math("P", 0.7)),
               t.math(QString::fromUtf8(" = −")), oneOverCR(t),
               t.evaluated(t.math("t"), t.math("0", 0.7), t.math("t", 0.7)), t.math(";")});
    const Box third =
        t.row({t.math("{ln}"), t.fraction(t.math("P"), p0(t)), t.math(QString::fromUtf8(" = −")),
               t.fraction(t.math("t"), t.math("CR")), t.math(";")});
    const Box last = t.row({t.math("P(t) = "), p0(t),
                            t.superscript(t.math("{e}"), t.math(QString::fromUtf8("−t/(CR)"), 0.7)),
                            t.math(".")});
    // The canvas is 128 wide but lines are checked against 113, so at x = 1 a line wider than 111
    // pixels raises the warning.
    return formulaPicture(128, 173, scale, 113, 1,
                          {{first, 21}, {second, 66}, {third, 110}, {last, 152}});
}

}  // namespace drawings
