#include "CSafeTextDocument.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QUrl>

namespace {

// A program image decoded once: list rows lay out a new document at every
// paint, and each would decode the same image (an SVG parse) again. The
// program's resources never change while it runs. A null image when the
// resource does not decode.
QImage decodedProgramImage(const QString &path)
{
    static QMutex mutex;
    static QHash<QString, QImage> images;
    QMutexLocker locker(&mutex);
    const auto found = images.constFind(path);
    if (found != images.constEnd())
        return *found;
    const QImage image(path);
    images.insert(path, image);
    return image;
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

QVariant CSafeTextDocument::loadResource(int type, const QUrl &name)
{
    if (isProgramResource(name)) {
        const QString path = name.scheme().isEmpty() ? name.path() : QLatin1Char(':') + name.path();
        if (type == QTextDocument::ImageResource) {
            const QImage image = decodedProgramImage(path);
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
