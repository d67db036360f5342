/*
 * Finds the first reason why bytes are not usable text, testing for UTF-16 before lone NUL bytes
 * so that the more telling reason is given.
 */
#include "CUtf8TextCheck.h"

#include <QStringDecoder>

bool CUtf8TextCheck::isUtf16(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return true;
    // ASCII in UTF-16 has a NUL in every second byte: the high byte in
    // big-endian order, the low one in little-endian order.
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return false;
    // The first byte fixes the byte order: NULs are then required at all even or all odd places
    // and nowhere else.
    const int nulPlace = bytes.at(0) == '\0' ? 0 : 1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if ((bytes.at(i) == '\0') != (i % 2 == nulPlace))
            return false;
    }
    return true;
}

QString CUtf8TextCheck::fault(const QByteArray &bytes, bool anyEightBitText)
{
    if (bytes.isEmpty())
        return QStringLiteral("it is empty");
    if (isUtf16(bytes))
        return QStringLiteral("it is not UTF-8 text (it is UTF-16)");
    if (bytes.contains('\0'))
        return QStringLiteral("it is not UTF-8 text (it holds NUL bytes)");
    if (anyEightBitText)
        return QString();
    // Stateless makes a sequence cut off at the end an error instead of input held for a next
    // call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    if (decoder.hasError())
        return QStringLiteral("it is not UTF-8 text");
    return QString();
}
