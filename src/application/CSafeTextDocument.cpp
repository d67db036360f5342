#include "CSafeTextDocument.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QUrl>

namespace {

// The program's images, each decoded once: every row document of a list
// shows the same few icons, and parsing an SVG again for every row and
// every layout cost most of a long list's first paint. The program holds a
// bounded set of images, so the cache needs no limit.
struct DecodedImages
{
    QMutex mutex;
    QHash<QString, QImage> byPath;
};

DecodedImages &decodedImages()
{
    static DecodedImages images;
    return images;
}

} // namespace

CSafeTextDocument::CSafeTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

bool CSafeTextDocument::isProgramResource(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return true;
    return url.scheme().isEmpty() && url.host().isEmpty() && url.path().startsWith(QLatin1Char(':'));
}

QImage CSafeTextDocument::programImage(const QString &path)
{
    DecodedImages &images = decodedImages();
    {
        QMutexLocker lock(&images.mutex);
        const auto found = images.byPath.constFind(path);
        if (found != images.byPath.constEnd())
            return *found;
    }
    QImage image(path);
    if (image.isNull())
        return image;
    QMutexLocker lock(&images.mutex);
    return *images.byPath.insert(path, image);
}

QVariant CSafeTextDocument::loadResource(int type, const QUrl &name)
{
    if (isProgramResource(name)) {
        const QString path = name.scheme().isEmpty() ? name.path() : QLatin1Char(':') + name.path();
        if (type == QTextDocument::ImageResource) {
            const QImage image = programImage(path);
            if (!image.isNull())
                return image;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    // A null image would make the text engine load the name itself, from
    // the file system; a transparent pixel ends the lookup.
    if (type == QTextDocument::ImageResource) {
        QImage placeholder(1, 1, QImage::Format_ARGB32);
        placeholder.fill(Qt::transparent);
        return placeholder;
    }
    return QVariant();
}
