/*
 * Names the bar's three objects for its base class and words the text it shows.
 */
#include "CShowOpenFailurePanel.h"

CShowOpenFailurePanel::CShowOpenFailurePanel(QWidget *parent)
    : CReadFailureBar({QStringLiteral("m_showOpenFailurePanel"), QStringLiteral("m_showOpenFailureText"),
                       QStringLiteral("m_showOpenRetryButton")},
                      tr("Retry"), parent)
{
}

void CShowOpenFailurePanel::showFailure(const QString &title, const QString &reason)
{
    // Both values go in with one arg() call, so a "%2" inside a title stays as it is.
    showText(tr("\"%1\" could not be opened: %2.").arg(title, reason));
}
