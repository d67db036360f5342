/*
 * Fills and queries a map of definitions keyed by result code. Both add overloads end in the same
 * insert, which takes the key from the record itself.
 */
#include "CErrorMessageMap.h"

#include "TRecordList.h"

void CErrorMessageMap::addErrorInfo(const CErrorInfo &info)
{
    m_errorMessageMap.insert(info.getErrorNumericalValue(), info);
}

void CErrorMessageMap::addErrorInfo(qint32 code, const QString &description)
{
    CErrorInfo info;
    info.setErrorNumericalValue(code);
    info.setErrorDescription(description);
    addErrorInfo(info);
}

bool CErrorMessageMap::getErrorInfo(qint32 code, CErrorInfo &info) const
{
    // One search serves both the test and the copy; value() alone could not tell an unknown code
    // from a stored default definition.
    const auto found = m_errorMessageMap.constFind(code);
    if (found == m_errorMessageMap.constEnd())
        return false;
    info = found.value();
    return true;
}

QMap<QString, QVariant> CErrorMessageMap::toJsonVariantMap()
{
    return {{"errorMessageMap", recordsToVariantList(m_errorMessageMap.values())}};
}
