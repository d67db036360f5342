// An answer's content read before gSOAP reads it, when the caller expects
// an answer it already holds the reading of: one alike to it, byte for
// byte, is checked as any answer is and parsed no further. What was read
// ahead is held only until the content goes along the one expected for a
// whole block: one that parts from it in its first block is handed on to
// gSOAP from there; one that parts later is read to its end and checked,
// and the caller asks for it again (answerDeparted()).

#include "CWebServiceProxyCall.h"

#include <utility>
#include <vector>

void CWebServiceProxy::readContentAhead()
{
    struct soap *soap = m_soapProxy->soap;
    m_readAhead = ReadAhead::HandingOn;
    std::vector<char> piece(SOAP_BUFLEN);
    qsizetype blocksCompared = 0;
    bool held = true;
    bool departed = false;
    for (;;) {
        const size_t read = receiveText(piece.data(), piece.size());
        if (read == 0)
            break;
        // Checked as gSOAP's receive hook checks every piece it reads: the
        // first refusal ends the answer, of which gSOAP then reads nothing.
        if (checkAnswerBytes(soap, piece.data(), read) != SOAP_OK) {
            m_receiveStopped = true;
            m_aheadEnded = true;
            m_contentAhead.clear();
            return;
        }
        if (held)
            m_contentAhead.add(piece.data(), read);
        const QList<QByteArray> &blocks = m_answerDigest.blockDigests();
        for (; blocksCompared < blocks.size() && !departed; ++blocksCompared) {
            const bool alike = blocksCompared < m_expectedBlocks.size()
                               && blocks.at(blocksCompared) == m_expectedBlocks.at(blocksCompared);
            // Unlike at its first block: gSOAP reads it from here on as it
            // arrives.
            if (!alike && held)
                return;
            departed = !alike;
            // Alike for a block: its bytes are held no longer.
            held = false;
            m_contentAhead.clear();
        }
    }
    m_aheadEnded = true;
    // Whole: its end arrived, refused by nothing, its XML complete.
    // Anything else, an answer that stopped coming too, gSOAP reads as far
    // as it is held, and fails.
    const bool whole = !m_receiveStopped && m_answerText.inputEnded() && m_answerText.fault().isEmpty()
                       && m_answerXml.isComplete();
    if (!whole)
        return;
    if (!departed && m_answerDigest.current() == m_expectedAnswer)
        m_readAhead = ReadAhead::Unparsed;
    else if (!held)
        m_readAhead = ReadAhead::Departed;
    if (m_readAhead != ReadAhead::HandingOn)
        m_contentAhead.clear();
}

size_t CWebServiceProxy::handOnReadAhead(char *data, size_t length)
{
    if (m_readAhead != ReadAhead::HandingOn)
        return 0;
    if (m_contentAhead.isEmpty())
        return m_aheadEnded ? 0 : receiveText(data, length);
    const size_t read = m_contentAhead.read(data, length);
    m_checkedAhead += read;
    return read;
}

size_t CWebServiceProxy::receiveThroughCut(char *data, size_t length)
{
    for (;;) {
        const size_t ready = m_itemCut.take(data, length);
        if (ready > 0) {
            // The check read these bytes before the cut did.
            m_checkedAhead += ready;
            return ready;
        }
        if (m_itemCut.hasEnded() || m_receiveStopped)
            return 0;
        m_cutPiece.resize(SOAP_BUFLEN);
        size_t read = 0;
        const bool checked = m_readAhead == ReadAhead::HandingOn && !m_contentAhead.isEmpty();
        if (checked)
            read = m_contentAhead.read(m_cutPiece.data(), m_cutPiece.size());
        else if (m_readAhead != ReadAhead::HandingOn || !m_aheadEnded)
            read = receiveText(m_cutPiece.data(), m_cutPiece.size());
        if (read == 0) {
            m_itemCut.end();
            continue;
        }
        if (!checked) {
            const quint64 checkedAhead = std::exchange(m_checkedAhead, 0);
            const int status = checkAnswerBytes(m_soapProxy->soap, m_cutPiece.data(), read);
            m_checkedAhead = checkedAhead;
            // Refused: gSOAP reads no more of it.
            if (status != SOAP_OK) {
                m_receiveStopped = true;
                return 0;
            }
        }
        m_itemCut.add(m_cutPiece.data(), read);
    }
}
