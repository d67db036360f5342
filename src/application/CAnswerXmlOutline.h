#pragma once

#include "AnswerXmlBounds.h"

#include <cstddef>

// Finds, byte by byte, where an answer's root element ends, for content
// that the full XML reader judges: the reader is given the bytes up to
// there, and what follows is judged on its own (CAnswerXmlEpilogue), the
// same wherever the content was cut. It follows tags, quoted attribute
// values, comments, CDATA sections and processing instructions, no more:
// whether the content is well-formed is the reader's to say. A document
// type declaration is not followed (answers may declare none), nor is
// anything after an element beyond the bounds of any answer (more
// attributes, deeper, or of a longer start tag than AnswerXmlBounds allows,
// or past the references an answer's attribute values may hold): the reader
// is never given such an element.
class CAnswerXmlOutline
{
public:
    void begin();
    // For content read again from bytes the scan kept: the references in
    // attribute values counted before them, and how many start tags lead
    // them that were counted too.
    void continueCount(std::size_t attributeReferences, std::size_t countedTags);
    // Reads up to `length` bytes; returns how many of them belong to the
    // root element and what precedes it (all of them while it goes on).
    std::size_t read(const char *data, std::size_t length);
    bool rootEnded() const { return m_state == State::Ended; }
    // A document type declaration ("<!" other than a comment or a CDATA
    // section) was met.
    bool declaresDocumentType() const { return m_state == State::Declaration; }
    // The bound an element went beyond: the outline stopped before the byte
    // that passed it.
    AnswerXmlBounds::Exceeded exceeded() const { return m_exceeded; }
    // "]]>" stands in text (outside CDATA sections and attribute values).
    bool textHoldsCDataEnd() const { return m_textHoldsCDataEnd; }
    // How many of the last bytes read belong to a comment, CDATA section or
    // processing instruction that has not ended (over every piece read
    // since it began); 0 elsewhere.
    std::size_t unfinished() const { return m_unfinished; }

private:
    enum class State {
        Text,
        Open, // "<"
        StartTag, // within a start tag
        Slash, // "/" within a start tag
        Quoted, // an attribute value
        EndTag, // within an end tag
        Bang, // "<!"
        CommentOpen, // "<!-"
        Comment, // within a comment
        CData, // "<![" and the "CDATA[" after it
        CDataText, // within a CDATA section
        Instruction, // within "<?"
        Declaration, // "<!" of anything else: not followed
        Beyond, // an element beyond the bounds: not followed
        Ended,
    };

    bool withinComment() const;
    // read() but for counting the unfinished bytes.
    std::size_t follow(const char *data, std::size_t length);
    // An element has ended: the root's end, or text again.
    void closeElement();
    void toText();
    void endAfterDoubled(char c, char mark);
    // An element opens (a start tag ends); false, and the outline stops,
    // when it is deeper than the bound.
    bool openElement();
    // An element passed the bound: the outline follows nothing more.
    void passBound(AnswerXmlBounds::Exceeded exceeded);
    // A start tag ends: its references count.
    void endStartTag();

    State m_state = State::Text;
    char m_quote = 0;
    // How much of a closing sequence ("-->", "]]>", "?>") or of "CDATA[" has been seen.
    int m_matched = 0;
    std::size_t m_depth = 0;
    std::size_t m_attributes = 0; // of the start tag being read
    std::size_t m_tagBytes = 0; // of the start tag being read, its "<" included
    // References in attribute values: of the start tags ended, and of the
    // one being read; the start tags still to come that were counted before.
    std::size_t m_references = 0;
    std::size_t m_tagReferences = 0;
    std::size_t m_countedTags = 0;
    AnswerXmlBounds::Exceeded m_exceeded = AnswerXmlBounds::Exceeded::None;
    std::size_t m_unfinished = 0;
    std::size_t m_constructStart = 0; // where in the last piece the open construct began
    bool m_textHoldsCDataEnd = false;
};
