#pragma once

#include "CAnswerHeaderFields.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>

struct z_stream_s;

// Decodes the compressed content of one answer as its bytes arrive, a piece
// at a time, never holding more of it than one piece: a deflate content is
// one zlib stream; a gzip content is one gzip member or several, one after
// the other, read as one content, the concatenation of what they hold (RFC
// 1952, 2.2). A further member starts only where the next bytes are a gzip
// member's signature (1F 8B 08); any other bytes after a member, or after a
// zlib stream's end, are no part of the content, and refuse it. So do a
// stream that fails zlib's checks (a gzip member's CRC-32 and length, a zlib
// stream's Adler-32) and a content whose input ends within a member or a
// stream. Each reason is said of the answer, as
// "'s gzip content fails its CRC-32 or length check".
class CCompressedContent
{
public:
    CCompressedContent();
    ~CCompressedContent();
    CCompressedContent(const CCompressedContent &) = delete;
    CCompressedContent &operator=(const CCompressedContent &) = delete;

    // A new content of `coding` (gzip or deflate) begins.
    void begin(CAnswerHeaderFields::Coding coding);
    // No content is decoded until the next begin(); zlib's state is freed.
    void stop();
    // A content is being decoded (between begin() and stop()).
    bool isDecoding() const { return m_state != State::Idle; }

    // The next compressed bytes, as they arrive (copied).
    void add(const char *data, std::size_t length);
    // The compressed bytes have all arrived: no more are added.
    void endInput();
    // Decodes up to `room` bytes into `out`; 0 when it needs more input,
    // has ended or has refused the content.
    std::size_t read(char *out, std::size_t room);

    // Whether it can decode no further without more input.
    bool needsInput() const;
    // The content has ended whole: its last member (or its stream) ended,
    // and its input with it.
    bool hasEnded() const { return m_state == State::Ended; }
    // Why the content is refused, said of the answer; empty while it is
    // not. `bytesToCome`: compressed bytes known to follow those added (the
    // rest of a declared length), counted among those after the end.
    QString fault(quint64 bytesToCome = 0) const;
    // The gzip members begun so far (1 for a zlib stream).
    int members() const { return m_members; }

private:
    enum class State {
        Idle,
        Stream, // within a gzip member or the zlib stream
        AfterMember, // a gzip member has ended: another may follow
        AfterStream, // the zlib stream has ended: nothing may follow
        Ended, // ended whole
        Failed,
    };
    enum class Fault {
        None,
        Start, // the content is none of its coding
        Decoding, // zlib refused the stream
        Trailing, // bytes after the last member or the stream
        CutShort, // the input ended within a member or the stream
    };

    // Starts decoding a member (or the stream) at the pending bytes.
    bool startStream();
    // The bytes after a gzip member: a further member, or the end.
    void afterMember();
    void fail(Fault fault);
    std::size_t pending() const { return std::size_t(m_input.size()) - m_taken; }

    std::unique_ptr<z_stream_s> m_stream;
    bool m_streamOpen = false;
    CAnswerHeaderFields::Coding m_coding = CAnswerHeaderFields::Coding::Gzip;
    State m_state = State::Idle;
    Fault m_fault = Fault::None;
    // zlib's message, or the start that is none of the coding's.
    QString m_faultDetail;
    // The compressed bytes not yet decoded: m_input from m_taken on.
    QByteArray m_input;
    std::size_t m_taken = 0;
    bool m_inputEnded = false;
    bool m_startChecked = false;
    // The last decoding filled its output: zlib may hold more of it.
    bool m_mayHaveOutput = false;
    int m_members = 0;
    // Bytes added after the end of the last member or the stream.
    quint64 m_bytesAfter = 0;
};
