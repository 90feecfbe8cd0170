#include "assets/builtin_fonts.h"

#include <QByteArray>
#include <QDir>
#include <QFontDatabase>
#include <QResource>

namespace assets {

bool addBuiltInFonts() {
    // The handwriting part, and in a web page the families the windows are drawn with.
    const QDir folder(QStringLiteral(":/assets/fonts"));
    bool all = !folder.isEmpty();
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QResource resource(folder.filePath(name));
        // Stored uncompressed, so FreeType reads the program's own pages: only the parts of the
        // font that are drawn are ever loaded into memory.
        const bool stored =
            resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression;
        const QByteArray data =
            stored ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                             static_cast<qsizetype>(resource.size()))
                   : QByteArray();
        all = !data.isEmpty() && QFontDatabase::addApplicationFontFromData(data) >= 0 && all;
    }
    return all;
}

}  // namespace assets
