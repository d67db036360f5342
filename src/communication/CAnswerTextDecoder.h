#pragma once

#include "CXmlTextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <cstddef>

// Hands on an answer's content as the UTF-8 gSOAP and the checks read, a
// piece at a time as it arrives: the encoding is told by its first bytes
// and the charset of its header (CXmlTextEncoding); a content in UTF-8 (or
// an 8-bit encoding) passes as it stands, one in UTF-16 is decoded, its
// byte-order mark left out and its XML declaration made to name UTF-8. A
// content in an encoding the console cannot read (UTF-32, EBCDIC), or not
// valid in its own, is refused, its reason said of the answer ("is in
// UTF-32, which the console cannot read").
class CAnswerTextDecoder
{
public:
    // A new content begins; `charset`: its header's, lower case.
    void begin(const QByteArray &charset);
    // No content is decoded until the next begin().
    void stop();
    bool isActive() const { return m_state != State::Idle; }

    // The next bytes of the content (copied).
    void add(const char *data, std::size_t length);
    // The content's bytes have all arrived.
    void endInput();
    bool inputEnded() const { return m_inputEnded; }
    // Up to `room` bytes of UTF-8 into `out`; 0 when it needs more input,
    // has handed on all, or refused the content.
    std::size_t read(char *out, std::size_t room);

    // Why the content is refused, said of the answer; empty while it is not.
    QString fault() const { return m_fault; }
    // The content's encoding, once its first bytes have told it.
    bool isTranscoded() const { return m_state == State::Utf16; }
    // The next bytes would be handed on as they are added, with none held
    // before them: the reader may take them where they arrived, without
    // add() and read().
    bool passesAsItStands() const { return m_state == State::Passing && m_output.isEmpty() && !m_inputEnded; }

private:
    enum class State {
        Idle,
        Looking, // fewer bytes than tell the encoding
        Passing, // handed on as it stands
        Utf16, // decoded
        Failed,
    };

    // Judges the encoding once enough bytes (or all) are in.
    void lookAtStart();
    // Decodes UTF-16 bytes into the output.
    void decode(const char *data, std::size_t length);
    // Hands the held start on, its declaration made UTF-8's.
    void releaseStart();
    void fail(const QString &reason);

    State m_state = State::Idle;
    QByteArray m_charset;
    QStringDecoder m_decoder;
    // The first bytes, while they do not tell the encoding yet.
    QByteArray m_input;
    // UTF-8 not yet handed on: from m_outputTaken on.
    QByteArray m_output;
    qsizetype m_outputTaken = 0;
    // The decoded start, held until its XML declaration is whole.
    QByteArray m_start;
    bool m_declarationPending = false;
    // UTF-16 bytes decoded: an odd count at the end cuts a character.
    quint64 m_utf16Bytes = 0;
    // The last code unit decoded was a high surrogate: a low one must
    // follow (Qt's decoder lets a lone one through).
    bool m_highSurrogate = false;
    bool m_inputEnded = false;
    QString m_fault;
};
