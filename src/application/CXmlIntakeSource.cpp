/*
 * Serves a byte array as a sequential read-only device, at most 64 KiB a read, and ends the stream
 * for good once the reading thread is asked to stop.
 */
#include "CXmlIntakeSource.h"

#include <QThread>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// About a millisecond of the parser's work.
constexpr qint64 IntakePieceBytes = 64 * 1024;
} // namespace

CXmlIntakeSource::CXmlIntakeSource(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly);
}

qint64 CXmlIntakeSource::bytesAvailable() const
{
    // The base class adds the bytes it has buffered: readData has passed them, but the reader has
    // not had them yet.
    return m_bytes.size() - m_position + QIODevice::bytesAvailable();
}

qint64 CXmlIntakeSource::readData(char *data, qint64 maxSize)
{
    if (m_brokenOff || QThread::currentThread()->isInterruptionRequested()) {
        m_brokenOff = true;
        return -1;
    }
    const qint64 length = std::min({maxSize, IntakePieceBytes, qint64(m_bytes.size()) - m_position});
    if (length <= 0)
        return m_position >= m_bytes.size() ? -1 : 0;
    std::memcpy(data, m_bytes.constData() + m_position, std::size_t(length));
    m_position += length;
    return length;
}
