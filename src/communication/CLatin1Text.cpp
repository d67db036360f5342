/*
 * Converts between QString and Latin-1 bytes by length, so embedded zero bytes survive.
 */
#include "CLatin1Text.h"

std::string CLatin1Text::toStdString(const QString &text)
{
    return text.toLatin1().toStdString();
}

QString CLatin1Text::toQString(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
