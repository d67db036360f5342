/*
 * Reads typed values out of one JSON object and keeps the first complaint. The readers fetch their
 * value through take(), which records the key as known; an absent key leaves the target alone and
 * a wrong value goes to fail(). ok() has to come last, because it compares the object's keys with
 * those recorded so far. Targets are written one by one, so a record may be partly filled when
 * ok() returns false.
 */
#include "CSimJsonFields.h"

#include "soapH.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

CSimJsonFields::CSimJsonFields(const QJsonObject &object, QString where, QString *error)
    : m_object(object), m_where(std::move(where)), m_error(error)
{
}

QJsonValue CSimJsonFields::take(const char *key)
{
    // Recorded before the lookup, so a key the caller reads itself through take() also counts as
    // known in ok().
    m_known << QLatin1String(key);
    return m_object.value(QLatin1String(key));
}

bool CSimJsonFields::fail(const QString &reason)
{
    // Later reasons are dropped so that the text names the first problem; the error pointer may be
    // null, and then just the flag is set.
    if (!m_failed && m_error)
        *m_error = reason;
    m_failed = true;
    return false;
}

bool CSimJsonFields::ok()
{
    for (const QString &key : m_object.keys()) {
        if (!m_known.contains(key))
            fail(QStringLiteral("unknown key \"%1\" in %2").arg(key, m_where));
    }
    return !m_failed;
}

void CSimJsonFields::text(const char *key, std::string &target)
{
    const QJsonValue value = take(key);
    if (value.isUndefined())
        return;
    if (!value.isString())
        fail(QStringLiteral("\"%1\" in %2 must be a text").arg(QLatin1String(key), m_where));
    else
        target = value.toString().toStdString();
}

void CSimJsonFields::flag(const char *key, bool &target)
{
    const QJsonValue value = take(key);
    if (value.isUndefined())
        return;
    if (!value.isBool())
        fail(QStringLiteral("\"%1\" in %2 must be true or false").arg(QLatin1String(key), m_where));
    else
        target = value.toBool();
}

void CSimJsonFields::number(const char *key, std::uint64_t &target)
{
    const QJsonValue value = take(key);
    if (value.isUndefined())
        return;
    // A fraction such as 1.5 fails the floor test. Above 2^53 a double can no longer hold every
    // whole number, so the limit keeps the cast exact.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 9007199254740992.0 || std::floor(number) != number)
        fail(QStringLiteral("\"%1\" in %2 must be a whole number from 0").arg(QLatin1String(key), m_where));
    else
        target = static_cast<std::uint64_t>(number);
}

void CSimJsonFields::number(const char *key, unsigned int &target)
{
    // Starts from the target's own value, so an absent or refused key passes the 32-bit check and
    // writes the same value back. 4294967296 gets through the 64-bit reader and is refused here.
    std::uint64_t wide = target;
    number(key, wide);
    if (wide > 0xffffffffu)
        fail(QStringLiteral("\"%1\" in %2 must fit 32 bits").arg(QLatin1String(key), m_where));
    else
        target = static_cast<unsigned int>(wide);
}

void CSimJsonFields::signedNumber(const char *key, int &target)
{
    const QJsonValue value = take(key);
    if (value.isUndefined())
        return;
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || std::floor(number) != number || number < -2147483648.0 || number > 2147483647.0)
        fail(QStringLiteral("\"%1\" in %2 must be a whole number that fits 32 bits").arg(QLatin1String(key), m_where));
    else
        target = static_cast<int>(number);
}

bool CSimJsonFields::parseTime(const QJsonValue &value, std::int64_t &seconds)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::floor(number) != number || std::fabs(number) > 9007199254740992.0)
            return false;
        seconds = static_cast<std::int64_t>(number);
        return true;
    }
    const QString text = value.toString().trimmed();
    // Sign, amount and unit are optional only together: "now+3" does not match and falls through
    // to the ISO 8601 parser, which refuses it.
    static const QRegularExpression relative(QStringLiteral("^now(?:([+-])(\\d+)([smhd]))?$"));
    const QRegularExpressionMatch match = relative.match(text);
    if (match.hasMatch()) {
        // Same order as the letters in "smhd" below. "now-90m" finds index 1, so 90 * 60 = 5400
        // seconds are subtracted.
        static const std::int64_t unitSeconds[] = {1, 60, 3600, 86400};
        // "now" alone has no unit: it counts 0 seconds.
        const qsizetype unitIndex = QStringLiteral("smhd").indexOf(match.captured(3));
        const std::int64_t unit = unitIndex < 0 ? 1 : unitSeconds[unitIndex];
        const std::int64_t amount = match.captured(2).toLongLong() * unit;
        seconds = QDateTime::currentSecsSinceEpoch() + (match.captured(1) == QLatin1String("-") ? -amount : amount);
        return true;
    }
    // Qt takes a text without a zone or offset as local time.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return false;
    seconds = time.toSecsSinceEpoch();
    return true;
}

void CSimJsonFields::time(const char *key, std::int64_t &target)
{
    const QJsonValue value = take(key);
    if (value.isUndefined())
        return;
    std::int64_t seconds = 0;
    // The type is tested first because parseTime() treats whatever is not a number as text.
    if (!(value.isDouble() || value.isString()) || !parseTime(value, seconds))
        fail(QStringLiteral("\"%1\" in %2 must be seconds, an ISO 8601 time or now[+-]N(s|m|h|d)")
                 .arg(QLatin1String(key), m_where));
    else
        target = seconds;
}

void CSimJsonFields::texts(const char *key, std::optional<std::vector<std::string>> &target)
{
    const QJsonValue value = take(key);
    if (value.isUndefined())
        return;
    std::vector<std::string> list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            break;
        list.push_back(item.toString().toStdString());
    }
    // The loop stops at the first item that is not a text, which leaves the list shorter than the
    // array. An empty array is accepted and sets an empty list, unlike an absent key.
    if (!value.isArray() || list.size() != static_cast<std::size_t>(value.toArray().size()))
        fail(QStringLiteral("\"%1\" in %2 must be a list of texts").arg(QLatin1String(key), m_where));
    else
        target = list;
}

// Created and freed here so that the enumeration() template in the header needs only the forward
// declaration of struct soap.
struct soap *CSimJsonFields::newSoapContext()
{
    return soap_new();
}

void CSimJsonFields::deleteSoapContext(struct soap *soap)
{
    soap_free(soap);
}
