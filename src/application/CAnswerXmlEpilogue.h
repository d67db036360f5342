#pragma once

#include <QString>

#include <cstddef>

// Judges what follows an answer's root element, byte by byte, so that the
// verdict does not depend on where the content was cut into pieces: white
// space, comments and processing instructions, nothing else, each of them
// whole by the content's end.
class CAnswerXmlEpilogue
{
public:
    void begin();
    // Reads the next bytes; false once they are no comment, processing
    // instruction or white space (and for every piece after that).
    bool add(const char *data, std::size_t length);
    // Whether the content may end here: no construct left open.
    bool mayEnd() const { return !m_malformed && m_state == State::Between && m_pending == 0; }
    // Why the bytes were refused, or why the content may not end here;
    // empty when it may.
    QString reason() const;
    // The comments and processing instructions that have ended, and the
    // bytes of all read so far.
    std::size_t constructs() const { return m_constructs; }
    std::size_t constructBytes() const { return m_constructBytes; }

private:
    enum class State {
        Between, // white space, or the next construct's "<"
        Open, // "<"
        Bang, // "<!"
        BangDash, // "<!-"
        Comment, // within "<!--"
        CommentDash, // "-" within a comment
        CommentDashDash, // "--": only ">" may follow
        Target, // the target of "<?"
        TargetEnd, // "?" right after the target
        Instruction, // the instruction's text
        Question, // "?" within the text
    };

    bool refuse(const char *reason);
    // The next character of the content, decoded.
    bool take(char32_t code);

    State m_state = State::Between;
    bool m_malformed = false;
    const char *m_reason = nullptr;
    // A multi-byte character being decoded.
    char32_t m_code = 0;
    int m_pending = 0;
    char32_t m_least = 0;
    // The target so far (to refuse "xml").
    QString m_target;
    std::size_t m_constructs = 0;
    std::size_t m_constructBytes = 0;
};
