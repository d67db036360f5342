/*
 * Inflates gzip or zlib data pulled by the caller: add() queues compressed bytes, read() decodes
 * from that queue into the caller's buffer, and endInput() tells that an empty queue is final. A
 * state machine moves from the stream to what follows it, and for gzip back again for a further
 * member. Verdicts are reached only inside read(), apart from a failed start in begin(), so it has
 * to be called again after endInput() before hasEnded() or fault() can tell the outcome.
 */
#include "CCompressedContent.h"

#include "CContentCodingFault.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The bytes a gzip member begins with: its two identification bytes and its
// method, deflate (RFC 1952, 2.3.1).
constexpr char MemberSignature[] = {'\x1F', '\x8B', '\x08'};
// Three: the array is built from single characters, so no terminating zero is counted.
constexpr std::size_t SignatureLength = sizeof MemberSignature;

// Enough of a content's start to judge it by (CContentCodingFault).
constexpr qsizetype StartShown = 8;

// zlib's window: 15 bits; 16 more read a gzip member around the stream,
// its header and its trailer checked.
int windowBitsOf(CAnswerHeaderFields::Coding coding)
{
    return coding == CAnswerHeaderFields::Coding::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
}

} // namespace

CCompressedContent::CCompressedContent() : m_stream(std::make_unique<z_stream>()) {}

CCompressedContent::~CCompressedContent()
{
    // zlib's inner state has to be released while the z_stream that points to it still exists.
    stop();
}

void CCompressedContent::begin(CAnswerHeaderFields::Coding coding)
{
    // Has to come before the z_stream is overwritten, or the inner state of an earlier content
    // would leak. The zeroed z_stream then makes zlib use its default allocators.
    stop();
    m_coding = coding;
    *m_stream = z_stream();
    if (inflateInit2(m_stream.get(), windowBitsOf(coding)) != Z_OK) {
        // fail() replaces this state at once; m_streamOpen stays false, so stop() will not end a
        // stream that never opened.
        m_state = State::Stream;
        m_faultDetail = QStringLiteral("insufficient memory");
        fail(Fault::Decoding);
        return;
    }
    m_streamOpen = true;
    m_state = State::Stream;
    m_members = 1;
}

void CCompressedContent::stop()
{
    if (m_streamOpen)
        inflateEnd(m_stream.get());
    m_streamOpen = false;
    m_state = State::Idle;
    m_fault = Fault::None;
    m_faultDetail.clear();
    // A large piece's room is not kept from one answer to the next.
    if (m_input.capacity() > 64 * 1024)
        m_input = QByteArray();
    m_input.clear();
    m_taken = 0;
    m_inputEnded = false;
    m_startChecked = false;
    m_mayHaveOutput = false;
    m_members = 0;
    m_bytesAfter = 0;
}

void CCompressedContent::add(const char *data, std::size_t length)
{
    // Bytes after endInput() are dropped, not even counted as trailing.
    if (length == 0 || m_inputEnded)
        return;
    if (m_state == State::Failed) {
        // Trailing bytes keep being counted after the refusal, so that fault() can report their
        // full number.
        if (m_fault == Fault::Trailing)
            m_bytesAfter += length;
        return;
    }
    if (m_state == State::Idle || m_state == State::Ended)
        return;
    // Drops what read() has consumed, so the queue holds only undecoded bytes plus the new piece.
    if (m_taken > 0) {
        m_input.remove(0, qsizetype(m_taken));
        m_taken = 0;
    }
    m_input.append(data, qsizetype(length));
}

void CCompressedContent::endInput()
{
    m_inputEnded = true;
}

bool CCompressedContent::needsInput() const
{
    if (m_inputEnded)
        return false;
    switch (m_state) {
    case State::Stream:
        // Mirrors the wait in read(): with 5 bytes queued and the input still open, decoding does
        // not start.
        if (!m_startChecked && pending() < std::size_t(StartShown))
            return true;
        // An empty queue is not enough: after a full output buffer zlib may still hand out bytes
        // it holds back.
        return pending() == 0 && !m_mayHaveOutput;
    case State::AfterMember:
        return pending() < SignatureLength;
    case State::AfterStream:
        return pending() == 0;
    default:
        return false;
    }
}

// Loops until it has output to return, needs input, or reaches an end or a fault. A return of 0
// therefore has several meanings, which needsInput(), hasEnded() and fault() tell apart.
std::size_t CCompressedContent::read(char *out, std::size_t room)
{
    if (room == 0)
        return 0;
    for (;;) {
        switch (m_state) {
        case State::Stream: {
            if (!m_startChecked) {
                // Judged on as much of its start as the log shows: a gzip
                // member or a zlib stream is never shorter.
                if (pending() < std::size_t(StartShown) && !m_inputEnded)
                    return 0;
                // Checked once per content; later gzip members are recognised by afterMember()
                // instead.
                m_startChecked = true;
                m_faultDetail = CContentCodingFault::startFault(m_coding, m_input.mid(qsizetype(m_taken), StartShown));
                if (!m_faultDetail.isEmpty()) {
                    fail(Fault::Start);
                    return 0;
                }
            }
            // Input that ends here ends inside a stream, since Z_STREAM_END would have changed the
            // state. Content with no bytes at all also comes this way and is cut short.
            if (pending() == 0 && !m_mayHaveOutput) {
                if (m_inputEnded)
                    fail(Fault::CutShort);
                return 0;
            }
            z_stream &z = *m_stream;
            z.next_in = reinterpret_cast<Bytef *>(m_input.data() + m_taken);
            // zlib counts in uInt, so a longer queue or buffer is offered in part; the rest of the
            // queue stays pending.
            z.avail_in = uInt(std::min<std::size_t>(pending(), UINT_MAX));
            z.next_out = reinterpret_cast<Bytef *>(out);
            z.avail_out = uInt(std::min<std::size_t>(room, UINT_MAX));
            const uInt inBefore = z.avail_in;
            const uInt outBefore = z.avail_out;
            const int status = inflate(&z, Z_NO_FLUSH);
            // The difference in avail_in is what zlib consumed; bytes after the stream's end stay
            // pending for the next state.
            m_taken += inBefore - z.avail_in;
            const std::size_t produced = outBefore - z.avail_out;
            // Output left full: zlib may hold more of it without more input.
            m_mayHaveOutput = z.avail_out == 0;
            // Tested before the output is returned, so the last bytes of a stream are delivered
            // first and the next read() deals with what follows. If there were none, the loop goes
            // on to that state at once.
            if (status == Z_STREAM_END) {
                m_mayHaveOutput = false;
                m_state = m_coding == CAnswerHeaderFields::Coding::Gzip ? State::AfterMember : State::AfterStream;
            } else if (status != Z_OK && status != Z_BUF_ERROR) {
                m_faultDetail = z.msg ? QString::fromLatin1(z.msg) : QString();
                fail(Fault::Decoding);
                return 0;
            }
            if (produced > 0)
                return produced;
            // No progress: more input is needed (or the input has ended).
            if (status != Z_STREAM_END && inBefore == z.avail_in) {
                // Clearing the flag lets the next round reach the empty-queue check above, which
                // waits or reports a cut. Without it, an output filled exactly by the last
                // available bytes would loop forever.
                m_mayHaveOutput = false;
                if (pending() > 0)
                    return 0;
            }
            continue;
        }
        case State::AfterMember:
            afterMember();
            if (m_state != State::Stream)
                return 0;
            continue;
        case State::AfterStream:
            if (pending() > 0) {
                // All queued bytes are counted and consumed here; add() counts those that come
                // later.
                m_bytesAfter += pending();
                m_taken = std::size_t(m_input.size());
                fail(Fault::Trailing);
            } else if (m_inputEnded) {
                m_state = State::Ended;
            }
            return 0;
        default:
            return 0;
        }
    }
}

// Decides between a further member, the end and a refusal, and leaves the state at AfterMember
// while too few bytes are known.
void CCompressedContent::afterMember()
{
    if (pending() == 0) {
        if (m_inputEnded)
            m_state = State::Ended;
        return;
    }
    // Compares only what has arrived: a lone 1F may still become a member and waits, while 1F 00
    // is refused already at two bytes.
    const std::size_t known = std::min(pending(), SignatureLength);
    if (std::memcmp(m_input.constData() + m_taken, MemberSignature, known) != 0) {
        m_bytesAfter += pending();
        m_taken = std::size_t(m_input.size());
        fail(Fault::Trailing);
        return;
    }
    if (known < SignatureLength) {
        // A member's first bytes, and no more.
        if (m_inputEnded)
            fail(Fault::CutShort);
        return;
    }
    // Keeps zlib's allocations and window setting for the next member. The signature is not
    // consumed, because inflate() reads the member's header itself.
    if (inflateReset(m_stream.get()) != Z_OK) {
        m_faultDetail = m_stream->msg ? QString::fromLatin1(m_stream->msg) : QString();
        fail(Fault::Decoding);
        return;
    }
    ++m_members;
    m_state = State::Stream;
}

void CCompressedContent::fail(Fault fault)
{
    m_state = State::Failed;
    m_fault = fault;
    m_mayHaveOutput = false;
}

// Only a trailing fault uses `bytesToCome`: with 10 bytes counted and 90 still to come it reports
// 100.
QString CCompressedContent::fault(quint64 bytesToCome) const
{
    switch (m_fault) {
    case Fault::None:
        return QString();
    case Fault::Start:
        return m_faultDetail;
    case Fault::Decoding: {
        const QByteArray message = m_faultDetail.toLatin1();
        const QString reason = CContentCodingFault::decodingFault(m_coding, message.isEmpty() ? nullptr : message.constData());
        // The member is named only from the second on, so a failure in a sole or first member
        // carries no number.
        return m_members > 1 ? reason + QStringLiteral(" (in its gzip member %1)").arg(m_members) : reason;
    }
    case Fault::Trailing:
        return CContentCodingFault::trailingFault(m_coding, m_bytesAfter + bytesToCome);
    case Fault::CutShort:
        return CContentCodingFault::cutShortFault(m_coding);
    }
    return QString();
}
