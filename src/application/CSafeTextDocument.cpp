#include "CSafeTextDocument.h"

#include <QFile>
#include <QImage>
#include <QUrl>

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
