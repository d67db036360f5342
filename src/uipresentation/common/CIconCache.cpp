#include "CIconCache.h"

#include <QAbstractButton>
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
        found = icons->insert(path, QIcon(path));
    return *found;
}

void CIconCache::setButtonIcon(QAbstractButton *button, const QString &path)
{
    const QIcon wanted = icon(path);
    if (button->icon().isNull() == wanted.isNull() && button->icon().cacheKey() == wanted.cacheKey())
        return;
    button->setIcon(wanted);
}
