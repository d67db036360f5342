/*
 * Turns the result code of a lens information read into a bar that is hidden on success and
 * otherwise gives the reason.
 */
#include "CLensInformationReadFailureBar.h"

#include "CReadFailureText.h"
#include "ResultCode.h"

CLensInformationReadFailureBar::CLensInformationReadFailureBar(QWidget *parent)
    : CReadFailureBar({QStringLiteral("m_lensReadFailureBar"), QStringLiteral("m_lensReadFailureText"),
                       QStringLiteral("m_lensReadFailureRetry")},
                      tr("Retry"), parent)
{
}

void CLensInformationReadFailureBar::setReadResult(int resultCode)
{
    if (resultCode == ResultCode::Success) {
        hide();
        return;
    }
    // The reason replaces %1, so a translation has to keep that marker.
    showText(tr("The lens information could not be read from the server: %1. The name and description shown are "
                "those of the last read.")
                 .arg(CReadFailureText::reason(resultCode)));
}
