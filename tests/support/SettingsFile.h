#pragma once

#include <QMap>
#include <QString>

namespace PendrelTest {

// Key path ("group/key") -> text, the whole content of the console's
// settings file.
using SettingsContent = QMap<QString, QString>;

// Replaces the settings file's content.
void writeSettingsFile(const SettingsContent &content);
// The settings file's content.
SettingsContent readSettingsFile();

} // namespace PendrelTest
