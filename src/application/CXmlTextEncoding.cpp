/*
 * Tells an XML document's encoding from its first bytes, or from the transport's charset where
 * these leave it open, and offers two helpers for the charset and the XML declaration. The tests
 * in of() run in order and the first match wins: byte-order marks, the shapes of a first "<", the
 * charset, then the places of zero bytes. What matches none of them counts as ASCII-compatible.
 */
#include "CXmlTextEncoding.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace {

bool bytesBegin(const QByteArray &bytes, const char *pattern, qsizetype length)
{
    // The length comes from the caller because some patterns hold zero bytes, where strlen would
    // stop.
    return bytes.size() >= length && std::equal(pattern, pattern + length, bytes.constData());
}

const QRegularExpression &declaredEncodingPattern()
{
    // Each quote style runs to its own closing quote, so that a replacement takes the whole value
    // with its quotes.
    static const QRegularExpression pattern(QStringLiteral("encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    return pattern;
}

bool charsetIsOneOf(const QByteArray &charset, std::initializer_list<const char *> names)
{
    // Compares exactly, so the charset must be lower case already, as charsetOf returns it.
    for (const char *name : names) {
        if (charset == name)
            return true;
    }
    return false;
}

} // namespace

CXmlTextEncoding CXmlTextEncoding::of(const QByteArray &start, const QByteArray &charset)
{
    const QString utf32 = QStringLiteral("UTF-32");
    // Marks first: UTF-32's little-endian mark begins as UTF-16's does.
    if (bytesBegin(start, "\x00\x00\xFE\xFF", 4) || bytesBegin(start, "\xFF\xFE\x00\x00", 4))
        return CXmlTextEncoding(Kind::Unreadable, 4, utf32);
    if (bytesBegin(start, "\xFE\xFF", 2))
        return CXmlTextEncoding(Kind::Utf16BE, 2, QStringLiteral("UTF-16BE"));
    if (bytesBegin(start, "\xFF\xFE", 2))
        return CXmlTextEncoding(Kind::Utf16LE, 2, QStringLiteral("UTF-16LE"));
    if (bytesBegin(start, "\xEF\xBB\xBF", 3))
        return CXmlTextEncoding(Kind::Ascii, 0, QStringLiteral("UTF-8"));
    // Without a mark: "<" (or "<?") as each encoding writes it.
    if (bytesBegin(start, "\x00\x00\x00\x3C", 4) || bytesBegin(start, "\x3C\x00\x00\x00", 4))
        return CXmlTextEncoding(Kind::Unreadable, 0, utf32);
    if (bytesBegin(start, "\x00\x3C\x00", 3))
        return CXmlTextEncoding(Kind::Utf16BE, 0, QStringLiteral("UTF-16BE"));
    // Little-endian "<?" is 3C 00 3F 00, so a fourth byte, when there is one, must be zero too.
    if (bytesBegin(start, "\x3C\x00", 2) && (start.size() < 4 || start.at(3) == '\0'))
        return CXmlTextEncoding(Kind::Utf16LE, 0, QStringLiteral("UTF-16LE"));
    if (bytesBegin(start, "\x4C\x6F\xA7\x94", 4))
        return CXmlTextEncoding(Kind::Unreadable, 0, QStringLiteral("EBCDIC"));
    // A first byte "<" settles it here, even when the transport names another charset.
    if (bytesBegin(start, "<", 1))
        return CXmlTextEncoding(Kind::Ascii, 0, QStringLiteral("UTF-8"));
    // White space or other text first: the transport's word, else UTF-16
    // by its zero bytes (no UTF-8 XML holds a zero byte).
    if (charsetIsOneOf(charset, {"utf-16le", "unicodefffe"}))
        return CXmlTextEncoding(Kind::Utf16LE, 0, QStringLiteral("UTF-16LE"));
    // A plain "utf-16" names no byte order and is left to the zero-byte tests below.
    if (charsetIsOneOf(charset, {"utf-16be"}))
        return CXmlTextEncoding(Kind::Utf16BE, 0, QStringLiteral("UTF-16BE"));
    if (charset.startsWith("utf-32") || charset.startsWith("ucs-4"))
        return CXmlTextEncoding(Kind::Unreadable, 0, utf32);
    if (charset.startsWith("ebcdic") || charsetIsOneOf(charset, {"ibm037", "ibm500", "ibm1047", "cp037", "cp500"}))
        return CXmlTextEncoding(Kind::Unreadable, 0, QStringLiteral("EBCDIC"));
    // Zero bytes where UTF-32 has them: one character of four bytes.
    if (start.size() >= 4 && start.at(0) != '\0' && start.at(1) == '\0' && start.at(2) == '\0' && start.at(3) == '\0')
        return CXmlTextEncoding(Kind::Unreadable, 0, utf32);
    if (start.size() >= 4 && start.at(0) == '\0' && start.at(1) == '\0' && start.at(2) == '\0' && start.at(3) != '\0')
        return CXmlTextEncoding(Kind::Unreadable, 0, utf32);
    if (start.size() >= 2 && start.at(0) == '\0' && start.at(1) != '\0')
        return CXmlTextEncoding(Kind::Utf16BE, 0, QStringLiteral("UTF-16BE"));
    // A line feed is 0A 00 here. UTF-32's 0A 00 00 00 would pass as well, so it has to be ruled
    // out above.
    if (start.size() >= 2 && start.at(0) != '\0' && start.at(1) == '\0')
        return CXmlTextEncoding(Kind::Utf16LE, 0, QStringLiteral("UTF-16LE"));
    return CXmlTextEncoding(Kind::Ascii, 0, QStringLiteral("UTF-8"));
}

QByteArray CXmlTextEncoding::charsetOf(const QByteArray &contentType)
{
    const QList<QByteArray> parameters = contentType.split(';');
    // Starts at 1 because the first part is the media type: text/xml; Charset="UTF-16LE" gives
    // utf-16le.
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray parameter = parameters.at(i).trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // The size check keeps a lone quote, which both begins and ends the value, from passing
        // for a pair.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value.toLower();
    }
    return QByteArray();
}

QByteArray CXmlTextEncoding::declaredAsUtf8(const QByteArray &utf8)
{
    if (!utf8.startsWith("<?xml"))
        return utf8;
    const qsizetype end = utf8.indexOf("?>");
    if (end < 0)
        return utf8;
    // Only the text before "?>" is searched and changed, so the word "encoding" further down the
    // document stays untouched.
    QString declaration = QString::fromUtf8(utf8.left(end));
    if (!declaration.contains(declaredEncodingPattern()))
        return utf8;
    declaration.replace(declaredEncodingPattern(), QStringLiteral("encoding=\"UTF-8\""));
    // The rest begins at "?>" itself, which closes the declaration again.
    return declaration.toUtf8() + utf8.mid(end);
}
