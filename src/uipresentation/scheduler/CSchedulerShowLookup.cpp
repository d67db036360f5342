#include "CSchedulerShowLookup.h"

QString CSchedulerShowLookup::showIdByTitle(const QString &title)
{
    Q_UNUSED(title);
    return QString();
}
