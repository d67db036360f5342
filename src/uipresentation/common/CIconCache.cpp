#include "CIconCache.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QHash>

QIcon CIconCache::icon(const QString &path)
{
    if (path.isEmpty())
        return QIcon();
    // Never destroyed: the icons may be painted until the program's last
    // window is gone. The GUI thread is the only one that paints.
    static auto *icons = new QHash<QString, QIcon>;
    auto found = icons->constFind(path);
    if (found == icons->constEnd())
        found = icons->insert(path, QIcon(withFormat(path)));
    return *found;
}

QString CIconCache::withFormat(const QString &path)
{
    if (!path.startsWith(QLatin1Char(':')) || !QFileInfo(path).suffix().isEmpty())
        return path;
    const QString named = path + QLatin1String(".svg");
    return QFileInfo::exists(named) ? named : path;
}

void CIconCache::setButtonIcon(QAbstractButton *button, const QString &path)
{
    const QIcon wanted = icon(path);
    if (button->icon().isNull() == wanted.isNull() && button->icon().cacheKey() == wanted.cacheKey())
        return;
    button->setIcon(wanted);
}
