/*
 * Judges an answer's framing and content coding from its header fields alone. After begin(), add()
 * takes the fields one by one and the state builds up across them, so a length or coding in a
 * second field is weighed against the first. The two fault methods put a refused state into words
 * and return an empty string for any other.
 */
#include "CAnswerHeaderFields.h"

#include "CXmlTextEncoding.h"

#include <QByteArray>
#include <QList>

#include <cstring>
#include <optional>

namespace {

// Enough of a refused value to recognise it in the log.
constexpr qsizetype ShownValueLength = 40;

// The number a value is made of (digits only), if it is one that 64 bits hold.
std::optional<quint64> lengthOf(const QByteArray &value)
{
    // An empty item is no length, so "42," is invalid through its trailing comma.
    if (value.isEmpty())
        return std::nullopt;
    quint64 length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const quint64 digit = quint64(c - '0');
        // Tested before multiplying, as the sum would wrap around silently. With length at
        // 1844674407370955161, a digit 5 still fits (the limit is that same number), while a digit
        // 6 lowers the limit by one and is refused.
        if (length > (~quint64(0) - digit) / 10)
            return std::nullopt;
        length = length * 10 + digit;
    }
    return length;
}

} // namespace

void CAnswerHeaderFields::begin()
{
    *this = CAnswerHeaderFields();
}

void CAnswerHeaderFields::add(const char *name, const char *value)
{
    if (!name)
        return;
    // A null value counts as empty, which makes a Content-Length without a value invalid.
    const QByteArray text = QByteArray(value ? value : "").trimmed();
    if (qstricmp(name, "Content-Length") == 0)
        addLength(text);
    else if (qstricmp(name, "Content-Encoding") == 0)
        addCoding(text);
    else if (qstricmp(name, "Transfer-Encoding") == 0)
        m_transferEncoding = true;
    else if (qstricmp(name, "Content-Type") == 0) {
        // The prefix test lets parameters follow, as in "text/html; charset=utf-8". A later
        // Content-Type replaces both results.
        m_html = text.toLower().startsWith("text/html");
        m_charset = CXmlTextEncoding::charsetOf(text);
    }
}

void CAnswerHeaderFields::addLength(const QByteArray &value)
{
    // The first fault stands: later fields neither clear it nor change the values it reports.
    if (m_length == Length::Invalid || m_length == Length::Conflicting)
        return;
    // A list of the same length repeated is that length (RFC 9110, 8.6).
    for (const QByteArray &item : value.split(',')) {
        const std::optional<quint64> length = lengthOf(item.trimmed());
        if (!length) {
            m_length = Length::Invalid;
            m_lengthValues = value.left(ShownValueLength);
            return;
        }
        // m_declared may come from an earlier field: after "42", a field "42, 43" passes with its
        // first item and is reported as "42 and 43" at its second.
        if (m_length == Length::Declared && *length != m_declared) {
            m_length = Length::Conflicting;
            m_lengthValues = QByteArray::number(m_declared) + " and " + QByteArray::number(*length);
            return;
        }
        m_length = Length::Declared;
        m_declared = *length;
    }
}

void CAnswerHeaderFields::addCoding(const QByteArray &value)
{
    for (const QByteArray &item : value.split(',')) {
        const QByteArray coding = item.trimmed().toLower();
        if (coding.isEmpty())
            continue;
        // The size test bounds the text at 81 bytes (39 already there, a separator of 2 and 40
        // more), however many codings a header names.
        if (m_codings.size() < ShownValueLength)
            m_codings += (m_codings.isEmpty() ? QByteArray() : QByteArray(", ")) + item.trimmed().left(ShownValueLength);
        if (coding == "identity")
            continue;
        ++m_codingCount;
        // The count runs over all Content-Encoding fields: "identity, gzip" gives Gzip, "gzip,
        // gzip" gives Unknown.
        if (m_codingCount > 1)
            m_coding = Coding::Unknown;
        else if (coding == "gzip" || coding == "x-gzip")
            m_coding = Coding::Gzip;
        else if (coding == "deflate")
            m_coding = Coding::Deflate;
        else
            m_coding = Coding::Unknown;
    }
}

QString CAnswerHeaderFields::codingFault() const
{
    if (m_coding != Coding::Unknown)
        return QString();
    const QString codings = QString::fromLatin1(m_codings);
    if (m_codingCount > 1)
        return QStringLiteral("is coded more than once (Content-Encoding: %1): the console reads gzip or deflate, "
                              "once")
            .arg(codings);
    return QStringLiteral("is coded as %1, which the console cannot read (it reads gzip and deflate)").arg(codings);
}

QString CAnswerHeaderFields::lengthFault() const
{
    const QString values = QString::fromLatin1(m_lengthValues);
    switch (m_length) {
    case Length::Invalid:
        return QStringLiteral("declares an invalid length (Content-Length: %1)").arg(values);
    case Length::Conflicting:
        return QStringLiteral("declares two different lengths (Content-Length: %1)").arg(values);
    default:
        return QString();
    }
}
