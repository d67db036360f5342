#include "CAnswerXmlCheck.h"

namespace {
// Up to this size the buffer of the scanned bytes is kept from one answer to
// the next.
constexpr qsizetype KeptScanBuffer = 64 * 1024;
} // namespace

void CAnswerXmlCheck::begin(std::size_t expectedLength)
{
    m_scan.begin();
    if (m_scanned.capacity() > KeptScanBuffer)
        m_scanned = QByteArray();
    else
        m_scanned.resize(0);
    if (expectedLength > std::size_t(m_scanned.capacity()))
        m_scanned.reserve(qsizetype(expectedLength));
    m_scanning = true;
    m_following = true;
    m_malformed = false;
    m_rootEnded = false;
    m_depth = 0;
}

void CAnswerXmlCheck::stop()
{
    m_following = false;
}

void CAnswerXmlCheck::finish()
{
    m_following = false;
    if (m_scanned.capacity() > KeptScanBuffer)
        m_scanned = QByteArray();
}

bool CAnswerXmlCheck::add(const char *data, std::size_t length)
{
    if (!m_following)
        return true;
    if (m_malformed)
        return false;
    if (m_scanning) {
        m_scanned.append(data, static_cast<qsizetype>(length));
        if (m_scan.read(m_scanned.constData(), std::size_t(m_scanned.size()))
            == CAnswerXmlScan::State::Reading) {
            m_rootEnded = m_scan.rootEnded();
            return true;
        }
        // The reader takes over from the content's start.
        m_scanning = false;
        m_reader.clear();
        m_reader.addData(m_scanned);
        m_scanned = QByteArray();
        m_rootEnded = false;
        m_depth = 0;
        return readFurther();
    }
    // What follows the document's end is the reader's to refuse, not ours.
    if (m_reader.tokenType() == QXmlStreamReader::EndDocument)
        return true;
    m_reader.addData(QByteArray(data, static_cast<qsizetype>(length)));
    return readFurther();
}

bool CAnswerXmlCheck::readFurther()
{
    for (;;) {
        switch (m_reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++m_depth;
            break;
        case QXmlStreamReader::EndElement:
            if (--m_depth == 0)
                m_rootEnded = true;
            break;
        case QXmlStreamReader::Invalid:
            // Out of bytes: the next piece goes on where this one ended.
            if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return true;
            m_malformed = true;
            return false;
        case QXmlStreamReader::EndDocument:
            return true;
        default:
            break;
        }
    }
}
