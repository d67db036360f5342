/*
 * Takes a document through the intake and then along one of two paths, and turns each refusal into
 * a false return with its reason in m_refusal. Texts and files meet in readDocument(), which
 * builds a DOM or passes on to readStream(); bytes for a stream reader go to readStream()
 * directly. On the DOM path the derived reader is called after the checks have passed. On the
 * stream path it reads while the text is still being checked, so storeRead() has to follow to keep
 * or drop the result.
 */
#include "CXmlDocumentParser.h"

#include "CLogger.h"
#include "CRegularFile.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <utility>

CXmlDocumentParser::CXmlDocumentParser(QString rootName, QString wrongRootMessage, Taking taking)
    : m_rootName(std::move(rootName))
    , m_wrongRootMessage(std::move(wrongRootMessage))
    , m_taking(taking)
{
}

bool CXmlDocumentParser::readXmlString(const QString &text)
{
    return readDocument(text, m_bounds);
}

bool CXmlDocumentParser::readUtf8Text(const QByteArray &bytes)
{
    if (m_taking == Taking::Dom)
        return readDocument(QString::fromUtf8(bytes), m_bounds);
    return readStream([&](const CXmlIntake::StreamRead &read) {
        return CXmlIntake::readContentOfUtf8Text(bytes, m_bounds, read, &m_refusal);
    });
}

bool CXmlDocumentParser::readRoot(QXmlStreamReader &reader)
{
    // Skips what stands before the root, such as the XML declaration and comments. The first start
    // element decides; a text that ends without one gives false as well.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (reader.qualifiedName() != m_rootName)
                return false;
            readRootElement(reader);
            return true;
        }
    }
    return false;
}

// The reason is recorded even when the reader has no message for a wrong root. The result is false
// in both cases, so callers can return it directly.
bool CXmlDocumentParser::refuseRoot()
{
    m_refusal = QStringLiteral("its root element is not %1").arg(m_rootName);
    if (!m_wrongRootMessage.isEmpty())
        reportError(m_wrongRootMessage);
    return false;
}

bool CXmlDocumentParser::readStream(const std::function<bool(const CXmlIntake::StreamRead &)> &read)
{
    bool rootRead = false;
    // The callback returns nothing, so whether the root matched comes out through rootRead, while
    // the intake's own result tells whether the text was accepted.
    const bool wellFormed = read([&](QXmlStreamReader &reader) { rootRead = readRoot(reader); });
    // As a DOM is built first: a document that is not well-formed is
    // refused as such, whatever its root.
    storeRead(wellFormed && rootRead);
    if (!wellFormed) {
        reportError(QStringLiteral("Error: ") + m_refusal);
        return false;
    }
    if (!rootRead)
        return refuseRoot();
    // Removes a reason that may be left from an earlier document, as refusal() must be empty after
    // a success.
    m_refusal.clear();
    return true;
}

bool CXmlDocumentParser::readDocument(const QString &text, CXmlIntake::Bounds bounds)
{
    if (m_taking == Taking::Stream) {
        return readStream([&](const CXmlIntake::StreamRead &read) {
            return CXmlIntake::readContent(text, bounds, read, &m_refusal);
        });
    }
    QDomDocument document;
    if (!CXmlIntake::parseContent(text, bounds, document, &m_refusal)) {
        reportError(QStringLiteral("Error: ") + m_refusal);
        return false;
    }

    const QDomElement root = document.documentElement();
    if (root.tagName() != m_rootName)
        return refuseRoot();
    m_refusal.clear();
    parseRootElement(root);
    return true;
}

bool CXmlDocumentParser::readFile(const QString &path)
{
    // Only a regular file of bounded size: a FIFO would hold the reading
    // thread, /dev/zero would be read for ever.
    const CRegularFile::Content file = CRegularFile::read(path, MaxFileSize);
    if (file.status != CRegularFile::Status::Read) {
        m_refusal = file.status == CRegularFile::Status::Missing ? QStringLiteral("it does not exist") : file.error;
        reportError(QStringLiteral("Error: Cannot read file %1: %2").arg(path, m_refusal));
        return false;
    }
    // As a text-mode read gave it: no carriage returns.
    const QString text = QString::fromLocal8Bit(file.bytes).remove(QLatin1Char('\r'));
    return readDocument(text, CXmlIntake::File);
}

quint32 CXmlDocumentParser::toUInt32(const QString &text)
{
    bool ok = false;
    // Out-of-range text counts as not a number: "4294967296" is one past the largest value and
    // gives 0, the same as "abc" or a real "0".
    const uint value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

qint32 CXmlDocumentParser::toInt32(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

quint32 CXmlDocumentParser::signedToUInt32(const QString &text)
{
    // The text must fit the signed range first: "3000000000" would fit a quint32 but gives 0 here.
    return quint32(toInt32(text));
}

void CXmlDocumentParser::reportError(const QString &message) const
{
    const QString from = m_source.isEmpty() ? QString() : QStringLiteral(" from ") + m_source;
    // One arg() call fills the three places in a single pass, so a "%1" inside the message is not
    // taken for a place.
    CLogger::Warning(
        QStringLiteral("CXmlDocumentParser: a document for %1%2 was refused - %3").arg(m_rootName, from, message));
}
