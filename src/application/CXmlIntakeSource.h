#pragma once

#include <QByteArray>
#include <QIODevice>

// The bytes of a document the intake parses, handed to the XML reader in
// pieces, so that a parse on a thread asked to stop
// (QThread::requestInterruption) ends at its next piece, as a document cut
// short, instead of running to the end of a large document.
class CXmlIntakeSource : public QIODevice
{
public:
    explicit CXmlIntakeSource(QByteArray bytes);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // The parse was broken off: the thread was asked to stop.
    bool brokenOff() const { return m_brokenOff; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
    bool m_brokenOff = false;
};
