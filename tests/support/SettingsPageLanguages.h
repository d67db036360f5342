#pragma once

#include <QString>

class QRadioButton;

namespace PendrelTest {

// The Settings page's language button that shows the language's own name
// ("Deutsch"); null when there is none.
QRadioButton *languageButton(const QString &ownName);
// The own name of the language whose button is checked; empty when none is.
QString checkedLanguage();

} // namespace PendrelTest
