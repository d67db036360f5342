/*
 * Turns the bytes given to add() into the UTF-8 that read() hands out, by way of a small state
 * machine. Bytes gather in m_input until lookAtStart() can choose between passing them on,
 * decoding UTF-16 and refusing; the result waits in m_output. The caller opens with begin(),
 * alternates add() and read(), and calls endInput() after the last byte to settle what is still
 * held. A refusal drops the waiting output and lasts until begin() or stop().
 */
#include "CAnswerTextDecoder.h"

#include <algorithm>
#include <cstring>

namespace {

// The longest start held for its XML declaration: a declaration is much
// shorter; a start that holds none by then is handed on as it stands.
constexpr qsizetype LongestDeclaration = 1024;

} // namespace

void CAnswerTextDecoder::begin(const QByteArray &charset)
{
    stop();
    m_state = State::Looking;
    m_charset = charset;
}

void CAnswerTextDecoder::stop()
{
    m_state = State::Idle;
    m_charset.clear();
    m_decoder = QStringDecoder();
    m_input.clear();
    m_output.clear();
    m_outputTaken = 0;
    m_start.clear();
    m_declarationPending = false;
    m_utf16Bytes = 0;
    m_highSurrogate = false;
    m_inputEnded = false;
    m_fault.clear();
}

void CAnswerTextDecoder::add(const char *data, std::size_t length)
{
    if (length == 0 || m_inputEnded)
        return;
    switch (m_state) {
    case State::Looking:
        m_input.append(data, qsizetype(length));
        if (m_input.size() >= CXmlTextEncoding::BytesLooked)
            lookAtStart();
        return;
    case State::Passing:
        m_output.append(data, qsizetype(length));
        return;
    case State::Utf16:
        decode(data, length);
        return;
    case State::Idle:
    case State::Failed:
        return;
    }
}

void CAnswerTextDecoder::endInput()
{
    if (m_state == State::Idle || m_inputEnded)
        return;
    // A content shorter than BytesLooked is still undecided here and is judged by what it has.
    // This may switch the state to Utf16, so it must come before the test of that state below.
    if (m_state == State::Looking)
        lookAtStart();
    m_inputEnded = true;
    if (m_state != State::Utf16)
        return;
    // A declaration that never closed is still held in m_start and would be lost without this. If
    // the check below then fails, fail() discards it again with the rest of the output.
    releaseStart();
    if (m_utf16Bytes % 2 != 0 || m_highSurrogate)
        fail(QStringLiteral("is not valid %1 text: it ends within a character").arg(QLatin1String(m_decoder.name())));
}

std::size_t CAnswerTextDecoder::read(char *out, std::size_t room)
{
    if (m_state == State::Failed || m_state == State::Idle)
        return 0;
    const std::size_t pending = std::size_t(m_output.size() - m_outputTaken);
    const std::size_t taken = std::min(room, pending);
    if (taken == 0)
        return 0;
    std::memcpy(out, m_output.constData() + m_outputTaken, taken);
    m_outputTaken += qsizetype(taken);
    // Emptied as soon as all is taken, which passesAsItStands() relies on: it is false while
    // m_output holds anything, even bytes already read.
    if (m_outputTaken == m_output.size()) {
        m_output.clear();
        m_outputTaken = 0;
    }
    return taken;
}

void CAnswerTextDecoder::lookAtStart()
{
    const CXmlTextEncoding encoding = CXmlTextEncoding::of(m_input, m_charset);
    // This copy keeps the bytes alive, since m_input is cleared before they are decoded or passed
    // on.
    const QByteArray input = m_input;
    m_input.clear();
    switch (encoding.kind()) {
    case CXmlTextEncoding::Kind::Ascii:
        m_state = State::Passing;
        m_output.append(input);
        return;
    case CXmlTextEncoding::Kind::Unreadable:
        fail(QStringLiteral("is in %1, which the console cannot read").arg(encoding.name()));
        return;
    case CXmlTextEncoding::Kind::Utf16LE:
    case CXmlTextEncoding::Kind::Utf16BE:
        m_state = State::Utf16;
        m_decoder = QStringDecoder(encoding.kind() == CXmlTextEncoding::Kind::Utf16LE ? QStringConverter::Utf16LE
                                                                                       : QStringConverter::Utf16BE);
        m_declarationPending = true;
        decode(input.constData() + encoding.markLength(), std::size_t(input.size() - encoding.markLength()));
        return;
    }
}

void CAnswerTextDecoder::decode(const char *data, std::size_t length)
{
    m_utf16Bytes += length;
    const QString text = m_decoder.decode(QByteArrayView(data, qsizetype(length)));
    bool pairsWhole = true;
    for (const QChar c : text) {
        // A unit must be a low surrogate exactly when the one before it was a high one. D83D DE00
        // passes; D83D 0041 fails at the second unit, and a DE00 with no high surrogate before it
        // fails at once.
        if (c.isLowSurrogate() != m_highSurrogate)
            pairsWhole = false;
        m_highSurrogate = c.isHighSurrogate();
    }
    if (m_decoder.hasError() || !pairsWhole) {
        fail(QStringLiteral("is not valid %1 text").arg(QLatin1String(m_decoder.name())));
        return;
    }
    if (!m_declarationPending) {
        m_output.append(text.toUtf8());
        return;
    }
    m_start.append(text.toUtf8());
    // Held while it may still be a declaration not yet whole.
    const bool mayBeDeclaration = QByteArray("<?xml").startsWith(m_start.left(5));
    // A start of "<?" waits, as it may grow into a declaration, while "<a>" is handed on at once.
    // The size limit ends the wait for a "?>" that does not come.
    if (mayBeDeclaration && !m_start.contains("?>") && m_start.size() < LongestDeclaration)
        return;
    releaseStart();
}

void CAnswerTextDecoder::releaseStart()
{
    if (!m_declarationPending)
        return;
    m_declarationPending = false;
    m_output.append(CXmlTextEncoding::declaredAsUtf8(m_start));
    m_start.clear();
}

void CAnswerTextDecoder::fail(const QString &reason)
{
    // Output not yet read is dropped, but bytes handed out earlier cannot be called back. read()
    // returns 0 from here on, just as when it needs input, so a caller has to ask fault() to tell
    // the two apart.
    m_state = State::Failed;
    m_fault = reason;
    m_input.clear();
    m_output.clear();
    m_outputTaken = 0;
}
