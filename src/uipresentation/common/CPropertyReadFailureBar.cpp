/*
 * Maps the result code of a list read to the bar over the properties: success hides it, any other
 * code becomes a warning with the reason filled in, passed to the base class's showText.
 */
#include "CPropertyReadFailureBar.h"

#include "CReadFailureText.h"
#include "ResultCode.h"

CPropertyReadFailureBar::CPropertyReadFailureBar(QWidget *parent)
    : CReadFailureBar({QStringLiteral("m_propertyReadFailureBar"), QStringLiteral("m_propertyReadFailureText"),
                       QStringLiteral("m_propertyReadFailureRetry")},
                      tr("Retry"), parent)
{
}

void CPropertyReadFailureBar::setListReadResult(int resultCode)
{
    if (resultCode == ResultCode::Success) {
        hide();
        return;
    }
    showText(tr("The list of this record could not be read from the server: %1. These properties are those of "
                "the last read and may no longer be the server's.")
                 .arg(CReadFailureText::reason(resultCode)));
}
