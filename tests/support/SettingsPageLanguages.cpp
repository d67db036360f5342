/*
 * Both lookups walk the QRadioButton descendants of the CSettingsWidget instance, at any depth,
 * and stop at the first match.
 */
#include "SettingsPageLanguages.h"

#include "CSettingsWidget.h"

#include <QRadioButton>

namespace PendrelTest {

QRadioButton *languageButton(const QString &ownName)
{
    for (QRadioButton *button : CSettingsWidget::instance()->findChildren<QRadioButton *>()) {
        // An exact comparison: case and any mnemonic "&" in the text count.
        if (button->text() == ownName)
            return button;
    }
    return nullptr;
}

QString checkedLanguage()
{
    for (QRadioButton *button : CSettingsWidget::instance()->findChildren<QRadioButton *>()) {
        if (button->isChecked())
            return button->text();
    }
    return QString();
}

} // namespace PendrelTest
