#pragma once

#include <cstddef>

// Reads a comment, a CDATA section or a processing instruction for the
// quick scan of an answer's content (CAnswerXmlScan), at about a byte a
// nanosecond: it passes over the bytes that need no further look up to the
// next one that may close the construct, and checks what it meets on the
// way: UTF-8 and the characters XML allows, no "--" within a comment but
// for its end, an instruction's target of ASCII name characters other than
// "xml" in any case. Whatever it does not know for certain to be
// well-formed makes it give up, as the scan does: the full XML reader then
// judges.
//
// The construct may arrive in pieces cut anywhere: it goes on where it
// stopped, so that each byte is looked at about once. Its bytes are read
// from the place of its "<" on; that place may move from one piece to the
// next (the caller gives up the bytes before it).
class CAnswerXmlConstruct
{
public:
    enum class Kind { Comment, CData, Instruction };
    enum class Result { Ended, NeedMore, GiveUp };

    // A construct of the kind begins; its opening ("<!--", "<![CDATA[",
    // "<?") has been recognised.
    void begin(Kind kind);
    // Whether a construct is being read (begun, not ended nor given up).
    bool isOpen() const { return m_open; }
    Kind kind() const { return m_kind; }

    // Reads on: `construct` points at the construct's "<", `available`
    // bytes of content from there. Adds the bytes looked at to `work`.
    Result read(const char *construct, std::size_t available, std::size_t &work);
    // Once ended: the construct's size, its closing mark included.
    std::size_t size() const { return m_at; }
    // Whether a CDATA section held only white space (or nothing).
    bool whiteSpaceOnly() const { return m_whiteSpaceOnly; }

    // The length of the UTF-8 character of a byte 0x80 and above at `at`,
    // `available` bytes from there: 0 when it is no character XML allows
    // (an overlong form, a surrogate, U+FFFE, U+FFFF, beyond U+10FFFF),
    // -1 when it is cut short.
    static int utf8Character(const char *at, std::size_t available);

private:
    Result readTarget(const char *construct, std::size_t available, std::size_t &work);

    Kind m_kind = Kind::Comment;
    bool m_open = false;
    bool m_inTarget = false;
    bool m_whiteSpaceOnly = true;
    // The next byte to look at, from the construct's "<".
    std::size_t m_at = 0;
};
