/*
 * Turns the result code of a failed read into a phrase without a closing full stop, so it can
 * stand inside a longer sentence.
 */
#include "CReadFailureText.h"

#include "CErrorMessageMapManager.h"
#include "ResultCode.h"

QString CReadFailureText::reason(int resultCode)
{
    if (resultCode == ResultCode::TransportFailure)
        return tr("no answer could be read from the server");
    QString text = CErrorMessageMapManager::instance()->getErrorInfo(resultCode).getErrorDescription().simplified();
    // A description made of dots alone ends up empty and gets the text with the code only.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.isEmpty())
        return tr("refused by the server with error %1").arg(resultCode);
    return tr("refused by the server with error %1 (%2)").arg(resultCode).arg(text);
}
