#include "CContentCodingFault.h"

#include "CChunkedContentEnd.h"

#include <algorithm>
#include <cstring>

namespace {

// Enough of a content's start to recognise it in the log.
constexpr qsizetype ShownStart = 8;
// The bytes of a chunked content in which its start is looked for: its
// first bytes even in chunks of a byte each (a size line and a line break
// around each).
constexpr std::size_t StartFramed = 1024;

// The bytes as text when they are printable ASCII, else in hex.
QString shown(const QByteArray &bytes)
{
    const QByteArray start = bytes.left(ShownStart);
    for (const char c : start) {
        if (c < 0x20 || c > 0x7E)
            return QString::fromLatin1(start.toHex(' ').toUpper());
    }
    return QLatin1Char('"') + QString::fromLatin1(start) + QLatin1Char('"');
}

// A zlib stream's header: the method deflate, a window of at most 32 KiB,
// and a check that makes the two bytes a multiple of 31 (RFC 1950, 2.2).
bool isZlibHeader(unsigned char cmf, unsigned char flg)
{
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && ((unsigned(cmf) << 8) | flg) % 31 == 0;
}

} // namespace

QString CContentCodingFault::nameOf(CAnswerHeaderFields::Coding coding)
{
    return coding == CAnswerHeaderFields::Coding::Deflate ? QStringLiteral("deflate") : QStringLiteral("gzip");
}

QByteArray CContentCodingFault::chunkedStart(const char *data, std::size_t length)
{
    // Enough for the start of the content however small its first chunks.
    QByteArray content(data, qsizetype(std::min<std::size_t>(length, StartFramed)));
    CChunkedContentEnd chunks;
    chunks.begin();
    content.truncate(qsizetype(chunks.add(content.constData(), std::size_t(content.size()), content.data())));
    return content.left(ShownStart);
}

QString CContentCodingFault::startFault(CAnswerHeaderFields::Coding coding, const QByteArray &start)
{
    if (start.size() < 2)
        return QString();
    const auto first = static_cast<unsigned char>(start[0]);
    const auto second = static_cast<unsigned char>(start[1]);
    if (coding == CAnswerHeaderFields::Coding::Gzip) {
        if (first == 0x1F && second == 0x8B)
            return QString();
        return QStringLiteral("is announced as gzip, but its content is no gzip member (it begins with %1)")
            .arg(shown(start));
    }
    if (coding != CAnswerHeaderFields::Coding::Deflate || isZlibHeader(first, second))
        return QString();
    if (first == '<')
        return QStringLiteral("is announced as deflate, but its content is not compressed (it begins with %1)")
            .arg(shown(start));
    return QStringLiteral("'s deflate content has no zlib header (it begins with %1): raw deflate data, not the "
                          "zlib stream deflate stands for")
        .arg(shown(start));
}

QString CContentCodingFault::decodingFault(CAnswerHeaderFields::Coding coding, const char *zlibMessage)
{
    const QString name = nameOf(coding);
    const bool gzip = coding == CAnswerHeaderFields::Coding::Gzip;
    // A gzip member's trailer holds its CRC-32 and its length.
    if (gzip
        && (!zlibMessage || !*zlibMessage || std::strcmp(zlibMessage, "incorrect data check") == 0
            || std::strcmp(zlibMessage, "incorrect length check") == 0))
        return QStringLiteral("'s gzip content fails its CRC-32 or length check");
    if (!zlibMessage || !*zlibMessage)
        return QStringLiteral("'s %1 content cannot be decoded").arg(name);
    if (std::strcmp(zlibMessage, "incorrect data check") == 0)
        return QStringLiteral("'s deflate content fails its Adler-32 check");
    return QStringLiteral("'s %1 content cannot be decoded: %2").arg(name, QString::fromLatin1(zlibMessage));
}

QString CContentCodingFault::trailingFault(CAnswerHeaderFields::Coding coding, quint64 bytesAfter)
{
    if (coding == CAnswerHeaderFields::Coding::Gzip)
        return QStringLiteral("'s gzip content ends before the answer does: %1 bytes follow its last gzip member, "
                              "and they begin no further member")
            .arg(bytesAfter);
    return QStringLiteral("'s %1 content ends before the answer does: %2 bytes follow its compressed stream")
        .arg(nameOf(coding))
        .arg(bytesAfter);
}

QString CContentCodingFault::cutShortFault(CAnswerHeaderFields::Coding coding)
{
    if (coding == CAnswerHeaderFields::Coding::Gzip)
        return QStringLiteral("'s gzip content is cut short: it ends within a gzip member");
    return QStringLiteral("'s %1 content is cut short: it ends within its compressed stream").arg(nameOf(coding));
}
