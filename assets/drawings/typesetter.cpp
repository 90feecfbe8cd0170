/*
 * Lays out formulas as nested boxes measured from a baseline: each builder returns a Box holding
 * width, ascent, descent and a draw function that captures its children by value. All measuring
 * happens when boxes are built, so sizes are fixed before anything is painted, and drawing only
 * walks the captured tree from a baseline origin. Spacing is given as fractions of the
 * Typesetter's pixel size, so the same builders serve any size. math splits a string into runs and
 * row lines boxes up on one baseline, while fraction, subscript, superscript, integral and
 * evaluated place children relative to the parent's baseline.
 */
#include "assets/drawings/typesetter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "assets/drawings/plot_helpers.h"

namespace drawings {

Typesetter::Typesetter(double pixelSize) : size_(pixelSize) {}

QFont Typesetter::font(bool italic, double scale) const {
    // Pixel sizes are rounded to whole pixels, so 0.7 of 15 gives lround(10.5) = 11; with no
    // hinting the glyph outlines are not snapped to the pixel grid.
    QFont f = serif(static_cast<int>(std::lround(size_ * scale)), italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Box Typesetter::run(const QString& text, bool italic, double scale) const {
    const QFont f = font(italic, scale);
    const QFontMetricsF metrics(f);
    Box box;
    // Italic letters lean out of their advance; a little extra keeps them off the next glyph.
    box.width = metrics.horizontalAdvance(text) + (italic ? 0.08 * f.pixelSize() : 0.0);
    // Ascent and descent are fixed fractions of the pixel size, not the glyphs' ink, so every run
    // of one size has the same height whatever its letters; at 15 pixels the descent is 3.3.
    box.ascent = metrics.capHeight() + 0.12 * f.pixelSize();
    box.descent = 0.22 * f.pixelSize();
    // The font and text are captured by value, so the box can be drawn after the Typesetter is
    // gone.
    box.draw = [f, text](QPainter& p, QPointF at) {
        p.setFont(f);
        p.drawText(at, text);
    };
    return box;
}

Box Typesetter::math(const QString& source, double scale) const {
    std::vector<Box> parts;
    QString current;
    bool currentItalic = false;
    bool upright = false;  // inside braces
    // Emits the gathered characters as one run with the italic state they were gathered in; an
    // empty run adds nothing.
    const auto flush = [&] {
        if (!current.isEmpty()) parts.push_back(run(current, currentItalic, scale));
        current.clear();
    };
    for (const QChar c : source) {
        // Braces do not nest: '{' turns upright mode on and any '}' turns it off, each ending the
        // pending run. In "{d}P" the d is an upright run and P an italic one.
        if (c == u'{' || c == u'}') {
            flush();
            upright = c == u'{';
            continue;
        }
        if (c == u' ') {
            flush();
            // A space is a gap of 0.18 of the size times the scale, 2.7 pixels at size 15.
            parts.push_back(gap(0.18 * size_ * scale));
            continue;
        }
        const bool latin = c.unicode() < 128 && c.isLetter();
        const bool italic = latin && !upright;
        // A run breaks only where italic changes, so "P(t)" becomes italic P, upright "(", italic
        // t and upright ")".
        if (italic != currentItalic) flush();
        currentItalic = italic;
        current += c;
    }
    flush();
    return row(std::move(parts));
}

Box Typesetter::row(std::vector<Box> parts) const {
    Box box;
    // Widths add up while ascent and descent take the maximum, because all parts share one
    // baseline; no parts give a zero-sized box that draws nothing.
    for (const Box& part : parts) {
        box.width += part.width;
        box.ascent = std::max(box.ascent, part.ascent);
        box.descent = std::max(box.descent, part.descent);
    }
    // The parts move into the lambda, and each is drawn at an x that advances by its width.
    box.draw = [parts = std::move(parts)](QPainter& p, QPointF at) {
        for (const Box& part : parts) {
            part.draw(p, at);
            at.rx() += part.width;
        }
    };
    return box;
}

Box Typesetter::fraction(const Box& numerator, const Box& denominator) const {
    // At size 15 the axis is 4.2, clearance 1.8, bar max(1, 0.9) = 1 and overhang 1.5.
    const double axis = 0.28 * size_;  // height of the fraction bar above the baseline
    const double clearance = 0.12 * size_;
    const double bar = std::max(1.0, 0.06 * size_);
    const double overhang = 0.1 * size_;
    Box box;
    // The box adds an overhang on each side of the wider part; the bar is drawn 0.4 overhang in
    // from each edge, so it still reaches 0.6 overhang past the wider part.
    box.width = std::max(numerator.width, denominator.width) + 2 * overhang;
    box.ascent = axis + bar / 2 + clearance + numerator.height();
    box.descent = denominator.height() + clearance + bar / 2 - axis;
    box.draw = [=](QPainter& p, QPointF at) {
        const double w = box.width;
        const double barY = at.y() - axis;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(at.x() + overhang * 0.4, barY - bar / 2, w - overhang * 0.8, bar));
        p.restore();
        // The numerator's baseline is set so its descent ends clearance above the bar and the
        // denominator's so its ascent starts clearance below it, each centred in the box width.
        numerator.draw(p, {at.x() + (w - numerator.width) / 2,
                           barY - bar / 2 - clearance - numerator.descent});
        denominator.draw(p, {at.x() + (w - denominator.width) / 2,
                             barY + bar / 2 + clearance + denominator.ascent});
    };
    return box;
}

Box Typesetter::subscript(const Box& base, const Box& sub) const {
    // The subscript's baseline drops 0.22 of the size; the box keeps the base's ascent, and its
    // descent grows only when the lowered subscript reaches further down.
    const double drop = 0.22 * size_;
    Box box;
    box.width = base.width + sub.width;
    box.ascent = base.ascent;
    box.descent = std::max(base.descent, drop + sub.descent);
    box.draw = [=](QPainter& p, QPointF at) {
        base.draw(p, at);
        sub.draw(p, {at.x() + base.width, at.y() + drop});
    };
    return box;
}

Box Typesetter::superscript(const Box& base, const Box& sup) const {
    // The superscript's baseline rises 0.45 of the size, and the ascent grows only if its top then
    // passes the base's.
    const double rise = 0.45 * size_;
    Box box;
    box.width = base.width + sup.width;
    box.ascent = std::max(base.ascent, rise + sup.ascent);
    box.descent = base.descent;
    box.draw = [=](QPainter& p, QPointF at) {
        base.draw(p, at);
        sup.draw(p, {at.x() + base.width, at.y() - rise});
    };
    return box;
}

Box Typesetter::integral(const Box& lower, const Box& upper) const {
    // The sign is set upright at twice the size, and its ink bounds, not the font's ascent, decide
    // where it sits.
    const QFont f = font(false, 2.0);
    const QFontMetricsF metrics(f);
    const QString sign(QChar(0x222B));
    const double signWidth = metrics.horizontalAdvance(sign);
    // The sign is centred on the fraction axis; the limits sit at its top right and bottom right.
    const double axis = 0.28 * size_;
    const QRectF ink = metrics.tightBoundingRect(sign);
    // The ink's middle lies (top + bottom) / 2 from the baseline; drawing the sign drop lower puts
    // that middle at −axis, on the fraction axis.
    const double drop = -axis - (ink.top() + ink.bottom()) / 2;
    const double top = -ink.top() - drop;       // above the baseline
    const double bottom = ink.bottom() + drop;  // below the baseline
    Box box;
    box.width = signWidth + std::max(lower.width, upper.width) + 0.1 * size_;
    box.ascent = top + upper.ascent * 0.3;
    box.descent = bottom + lower.height() * 0.5;
    box.draw = [=](QPainter& p, QPointF at) {
        p.setFont(f);
        p.drawText(QPointF(at.x(), at.y() + drop), sign);
        // The upper limit starts at 0.95 of the sign's width and the lower at 0.6, following the
        // sign's slant.
        upper.draw(p, {at.x() + signWidth * 0.95, at.y() - top + upper.ascent * 0.9});
        lower.draw(p, {at.x() + signWidth * 0.6, at.y() + bottom + lower.ascent * 0.5});
    };
    return box;
}

Box Typesetter::evaluated(const Box& inner, const Box& lower, const Box& upper) const {
    // The bar reaches 0.2 of the size above the inner box and 0.25 below it, and the limits hang
    // beyond its ends.
    const double top = inner.ascent + 0.2 * size_;
    const double bottom = inner.descent + 0.25 * size_;
    const double pad = 0.12 * size_;
    Box box;
    // The width is the inner box, pad, the 1-pixel bar, 0.6 pad and then the wider limit, the same
    // offsets draw uses.
    box.width = inner.width + pad + 1.0 + pad * 0.6 + std::max(lower.width, upper.width);
    box.ascent = top + upper.ascent * 0.4;
    box.descent = bottom + lower.height() * 0.6;
    box.draw = [=](QPainter& p, QPointF at) {
        inner.draw(p, at);
        const double x = at.x() + inner.width + pad;
        p.save();
        p.setPen(QPen(Qt::black, 1.0));
        p.drawLine(QPointF(x, at.y() - top), QPointF(x, at.y() + bottom));
        p.restore();
        upper.draw(p, {x + pad * 0.6 + 1.0, at.y() - top + upper.ascent * 0.4});
        lower.draw(p, {x + pad * 0.6 + 1.0, at.y() + bottom + lower.ascent * 0.6});
    };
    return box;
}

Box Typesetter::gap(double width) const {
    Box box;
    box.width = width;
    // An empty draw lets row call draw on every part without a check.
    box.draw = [](QPainter&, QPointF) {};
    return box;
}

void drawCentred(QPainter& painter, const Box& box, double x, double centreY) {
    // The baseline sits half of ascent minus descent below the centre: ascent 20 and descent 8 at
    // centreY 16 give baseline 22, so the box spans 2 to 30 around 16.
    const double baseline = centreY + (box.ascent - box.descent) / 2;
    box.draw(painter, {x, baseline});
}

}  // namespace drawings
