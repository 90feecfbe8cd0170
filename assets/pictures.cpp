/*
 * Maps each Picture to its PNG resource and designed size, and loads it. At scale 1 the resource
 * is read and checked against that size, using the English variant when it is chosen and present;
 * at any other scale the picture is drawn anew. A process-wide flag set by useEnglishPictures
 * chooses the language for every later load. The application icon is read the same way and wrapped
 * in HeartIconEngine, which draws anew at sizes other than the committed one.
 */
#include "assets/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>

#include "assets/drawings/drawings.h"
#include "assets/heart_icon_engine.h"

namespace assets {

const std::vector<PictureFile>& pictureFiles() {
    // Built once, on the first call; pictureFile finds each Picture here, so every enumerator
    // needs exactly one entry.
    static const std::vector<PictureFile> files{
        {Picture::CirculatorySystem, ":/assets/circulatory_system.png", {400, 600}},
        {Picture::Figure1, ":/assets/figure1.png", {631, 289}, ":/assets/figure1_en.png"},
        {Picture::Figure2, ":/assets/figure2.png", {643, 415}, ":/assets/figure2_en.png"},
        {Picture::Figure3, ":/assets/figure3.png", {435, 394}, ":/assets/figure3_en.png"},
        {Picture::Equation2, ":/assets/equation2.png", {83, 32}},
        {Picture::Equation3, ":/assets/equation3.png", {117, 41}},
        {Picture::Equation4, ":/assets/equation4.png", {123, 39}, ":/assets/equation4_en.png"},
        {Picture::Equation5, ":/assets/equation5.png", {113, 37}},
        {Picture::Equation6, ":/assets/equation6.png", {123, 42}},
        {Picture::Equations7And8, ":/assets/equations7_8.png", {99, 121}},
        {Picture::Equations9And10, ":/assets/equations9_10.png", {128, 173}},
        {Picture::KhanAcademyLogo, ":/assets/khan_academy_logo.png", {300, 300}},
    };
    return files;
}

const PictureFile& pictureFile(Picture picture) {
    const auto& files = pictureFiles();
    // A linear search over the twelve entries; a Picture missing from the table fails the assert.
    const auto it = std::find_if(files.begin(), files.end(),
                                 [picture](const PictureFile& f) { return f.picture == picture; });
    Q_ASSERT(it != files.end());
    return *it;
}

namespace {

bool& englishPictures() {
    // A function-local static, so the flag starts false, meaning Russian words, until
    // useEnglishPictures is called.
    static bool english = false;
    return english;
}

// Told that the data is PNG, the reader asks no image format plugin to look at it first.
QImage readPng(QIODevice& device, QImageReader& reader) {
    reader.setDevice(&device);
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QImage decodePicture(const QByteArray& data, QSize size, const QString& name) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    QImage image = readPng(buffer, reader);
    // A decoding failure is reported with the reader's own error text.
    if (image.isNull())
        throw PictureError(
            QStringLiteral("Damaged picture %1: %2").arg(name, reader.errorString()).toStdString());
    // A file that decodes but has the wrong size is also damaged: for example, 630×289 where
    // 631×289 is expected is rejected.
    if (image.size() != size)
        throw PictureError(QStringLiteral("Damaged picture %1").arg(name).toStdString());
    return image;
}

void useEnglishPictures(bool english) { englishPictures() = english; }

namespace {

QImage drawPicture(Picture picture, bool english, qreal scale) {
    using drawings::Words;
    // Only figures 1 to 3 and equation 4 take words; the other drawings ignore the choice.
    const Words words = english ? Words::English : Words::Russian;
    switch (picture) {
        case Picture::CirculatorySystem:
            return drawings::circulatorySystem(scale);
        case Picture::Figure1:
            return drawings::figure1(words, scale);
        case Picture::Figure2:
            return drawings::figure2(words, scale);
        case Picture::Figure3:
            return drawings::figure3(words, scale);
        case Picture::Equation2:
            return drawings::equation2(scale);
        case Picture::Equation3:
            return drawings::equation3(scale);
        case Picture::Equation4:
            return drawings::equation4(words, scale);
        case Picture::Equation5:
            return drawings::equation5(scale);
        case Picture::Equation6:
            return drawings::equation6(scale);
        case Picture::Equations7And8:
            return drawings::equations7And8(scale);
        case Picture::Equations9And10:
            return drawings::equations9And10(scale);
        case Picture::KhanAcademyLogo:
            return drawings::khanAcademyLogo(scale);
    }
    // Reached only for a value outside the enumerators, and yields a null image.
    return {};
}

}  // namespace

QImage loadPicture(Picture picture, qreal scale) {
    const PictureFile& file = pictureFile(picture);
    // English applies only when it is asked for and the picture has an English resource, so a
    // wordless picture always reads its single file.
    const bool english = englishPictures() && file.englishResource;
    // Scaled, the committed pixels would be soft or stepped, so another scale is drawn anew.
    if (!qFuzzyCompare(scale, 1.0)) return drawPicture(picture, english, scale);
    const QString name = QString::fromLatin1(english ? file.englishResource : file.resource);
    QFile resource(name);
    if (!resource.open(QIODevice::ReadOnly))
        throw PictureError(QStringLiteral("Missing picture %1").arg(name).toStdString());
    // The size recorded in the table is the check, so a resource replaced by a picture of another
    // size throws.
    return decodePicture(resource.readAll(), file.size, name);
}

QImage iconImage() {
    QFile file(QString::fromLatin1(kIconResource));
    QImageReader reader;
    // Unlike loadPicture, a missing, undecodable or wrongly sized icon yields a null image instead
    // of throwing.
    const QImage image = file.open(QIODevice::ReadOnly) ? readPng(file, reader) : QImage();
    return image.size() == kIconSize ? image : QImage();
}

QIcon applicationIcon() {
    const QImage image = iconImage();
    // A null image gives an empty QIcon; otherwise the QIcon takes ownership of the new engine.
    return image.isNull() ? QIcon() : QIcon(new HeartIconEngine(image));
}

}  // namespace assets
