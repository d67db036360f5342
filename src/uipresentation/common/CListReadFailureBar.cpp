/*
 * Picks the bar's state from a read's result code: success hides it and returns before a reason is
 * looked up, while a failure code goes through CReadFailureText into the sentence given to
 * showText.
 */
#include "CListReadFailureBar.h"

#include "CReadFailureText.h"
#include "ResultCode.h"

CListReadFailureBar::CListReadFailureBar(QWidget *parent)
    : CReadFailureBar({QStringLiteral("m_listReadFailureBar"), QStringLiteral("m_listReadFailureText"),
                       QStringLiteral("m_listReadFailureRetry")},
                      tr("Retry"), parent)
{
}

void CListReadFailureBar::setReadResult(int resultCode)
{
    if (resultCode == ResultCode::Success) {
        hide();
        return;
    }
    showText(tr("The list could not be read from the server: %1. The rows shown are those of the last "
                "read and take no changes until it is read.")
                 .arg(CReadFailureText::reason(resultCode)));
}
