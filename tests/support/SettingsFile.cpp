/*
 * Writes and reads the user's INI settings as a flat map of key path to text, both through
 * openStore() so that they reach the same file.
 */
#include "SettingsFile.h"

#include <QSettings>

namespace PendrelTest {

namespace {
QSettings openStore()
{
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorna"), QStringLiteral("Pendrel"));
}
} // namespace

void writeSettingsFile(const SettingsContent &content)
{
    // Its destructor writes pending changes out when the function returns.
    QSettings settings = openStore();
    // Keys that content lacks are thus gone afterwards.
    settings.clear();
    for (auto it = content.constBegin(); it != content.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
}

SettingsContent readSettingsFile()
{
    QSettings settings = openStore();
    SettingsContent content;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        content.insert(key, settings.value(key).toString());
    return content;
}

} // namespace PendrelTest
