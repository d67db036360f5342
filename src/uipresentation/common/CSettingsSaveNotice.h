#pragma once

#include <QCoreApplication>
#include <QString>

// Tells the operator that a setting they chose on the Settings page could
// not be kept because the console's settings file could not be written (the
// log says why): as a notification, once per kind of failure and kind of
// setting, so that a failing file does not raise one at every change.
class CSettingsSaveNotice
{
    Q_DECLARE_TR_FUNCTIONS(CSettingsSaveNotice)
public:
    enum class Setting { Language, IngestSettings };

    CSettingsSaveNotice() = delete;

    // Shows the notice for the setting unless it was shown for the same
    // failure (CSettingsStore::writeFailure()) before. True when shown.
    static bool tell(Setting setting);
    // The same for a failure of another kind (a write cut at its bound).
    static bool tell(Setting setting, const QString &failure);
    // The notice's text, "area - problem - consequence".
    static QString text(Setting setting);
};
