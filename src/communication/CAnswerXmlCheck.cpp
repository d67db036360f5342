#include "CAnswerXmlCheck.h"

#include <QByteArray>

void CAnswerXmlCheck::begin()
{
    m_reader.clear();
    m_following = true;
    m_malformed = false;
    m_rootEnded = false;
    m_depth = 0;
}

void CAnswerXmlCheck::stop()
{
    m_following = false;
}

bool CAnswerXmlCheck::add(const char *data, std::size_t length)
{
    if (!m_following)
        return true;
    if (m_malformed)
        return false;
    // What follows the document's end is the reader's to refuse, not ours.
    if (m_reader.tokenType() == QXmlStreamReader::EndDocument)
        return true;
    m_reader.addData(QByteArray(data, static_cast<qsizetype>(length)));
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
