/*
 * Copies string lists between the service's array class and Qt, entry by entry, so order and count
 * stay the same.
 */
#include "CSoapStringArray.h"

#include "CWebServiceProxy.h"

QStringList CSoapStringArray::toStringList(const ns1__ArrayOfString *array)
{
    QStringList texts;
    // A null array and one without entries give the same result.
    if (!array)
        return texts;
    texts.reserve(static_cast<qsizetype>(array->string.size()));
    for (const std::string &text : array->string)
        texts.append(CWebServiceProxy::toQString(text));
    return texts;
}

void CSoapStringArray::fill(ns1__ArrayOfString &array, const QStringList &texts)
{
    array.string.clear();
    array.string.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts)
        array.string.push_back(CWebServiceProxy::toStdString(text));
}
