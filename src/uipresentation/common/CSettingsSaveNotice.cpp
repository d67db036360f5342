/*
 * Turns a failed save into an error notification and remembers, for as long as the process runs,
 * which pairs of setting and failure were already shown.
 */
#include "CSettingsSaveNotice.h"

#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSettingsStore.h"

#include <QSet>

bool CSettingsSaveNotice::tell(Setting setting)
{
    return tell(setting, CSettingsStore::writeFailure());
}

bool CSettingsSaveNotice::tell(Setting setting, const QString &failure)
{
    static QSet<QString> told;
    // Setting number and failure form one key, such as "1:held by the disk" for the ingest
    // settings, so the same failure is still told for the language.
    const QString kind = QString::number(int(setting)) + QLatin1Char(':') + failure;
    if (told.contains(kind))
        return false;
    told.insert(kind);
    CNotificationManager::instance()->showDescription(text(setting), ErrorSeverityLevel::Error);
    return true;
}

QString CSettingsSaveNotice::text(Setting setting)
{
    switch (setting) {
    case Setting::Language:
        return tr("settings - settings file could not be written - language not changed");
    case Setting::IngestSettings:
        return tr("settings - settings file could not be written - ingest settings not kept");
    }
    return QString();
}
