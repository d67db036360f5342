#pragma once

#include "CAnswerHeaderFields.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// Why a compressed answer's content cannot be decoded, in words that name its
// coding and what failed: judged from its first bytes before it is decoded
// (a gzip member begins with 1F 8B, a deflate content is a zlib stream and
// begins with its header: RFC 9110, 8.4.1), from zlib's account of a
// failure while it is decoded, and from what follows its end. Each reason is said of the answer, as
// "'s gzip content fails its CRC-32 or length check".
class CContentCodingFault
{
public:
    // "gzip" or "deflate".
    static QString nameOf(CAnswerHeaderFields::Coding coding);
    // The first bytes of a chunked content's data, from the bytes after the
    // header (chunks: a size line, then the data), across as many chunks as
    // they take; empty when they have not arrived.
    static QByteArray chunkedStart(const char *data, std::size_t length);
    // Why a content of `coding` that begins with `start` is none of that
    // coding; empty when it may be (or fewer than two bytes are known).
    static QString startFault(CAnswerHeaderFields::Coding coding, const QByteArray &start);
    // Why decoding a content of `coding` failed, from zlib's message (null
    // when it gave none).
    static QString decodingFault(CAnswerHeaderFields::Coding coding, const char *zlibMessage);
    // Why a content of `coding` whose compressed stream (gzip: its last
    // member) ended `bytesAfter` bytes before the answer did is refused:
    // bytes that begin no further gzip member.
    static QString trailingFault(CAnswerHeaderFields::Coding coding, quint64 bytesAfter);
    // Why a content of `coding` whose bytes ended within a gzip member (or
    // within its zlib stream) is refused.
    static QString cutShortFault(CAnswerHeaderFields::Coding coding);
};
