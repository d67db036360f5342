#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A quick byte-level reading of an answer's content for the plain XML that
// the server sends: UTF-8 text, elements with ASCII qualified names and
// quoted attributes, declared namespace prefixes, the five predefined
// entities and character references, and an XML declaration of version 1.0
// in UTF-8. It never judges a fault: whatever it does not know for certain to
// be well-formed (a comment, a CDATA section, a processing instruction, a
// document type, a name outside ASCII, a control character, any malformed
// construct) makes it give up, and the caller then lets a full XML reader
// judge the whole content instead.
//
// The content may arrive in pieces cut anywhere; a construct cut short is
// read again once the next piece has arrived.
class CAnswerXmlScan
{
public:
    enum class State { Reading, GaveUp };

    // A new content begins.
    void begin();

    // Reads the content up to `length` bytes of `content`, which holds every
    // byte of this content so far (the bytes read before come first, the same
    // as when they were read).
    State read(const char *content, std::size_t length);

    // Whether the root element has ended. The scan reads nothing after it:
    // what follows is the caller's to judge, from rootEnd() on.
    bool rootEnded() const { return m_rootEnded; }
    // The place of the first byte after the root element, once it has ended.
    std::size_t rootEnd() const { return m_at; }

private:
    // What reading one construct found.
    enum class Step { Done, NeedMore, GiveUp };

    // Bytes of the content by their place in it: the content may move from
    // one piece to the next, the places of the bytes read before do not.
    struct Span
    {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    // A qualified name; its prefix is empty when it has no colon.
    struct Name
    {
        Span whole;
        Span prefix;
        Span localPart;
    };

    struct Declaration
    {
        Span prefix;
        std::size_t depth;
    };

    Step readMarkup();
    Step readStartTag();
    Step readAttributes(std::size_t &at, bool &empty);
    Step readEndTag();
    Step readText();
    Step readDeclaration();
    Step readReference(std::size_t &at) const;
    Step readCharacter(std::size_t &at) const;
    Step readAttributeValue(std::size_t &at, Span &value) const;
    Step readName(std::size_t &at, Name &name) const;
    bool prefixDeclared(Span prefix) const;
    void skipSpace(std::size_t &at) const;
    std::string_view text(Span span) const { return std::string_view(m_data + span.start, span.length); }

    const char *m_data = nullptr;
    std::size_t m_end = 0;
    std::size_t m_at = 0; // the first byte not yet read for certain
    std::vector<Span> m_open;                 // the open elements' names
    std::vector<Declaration> m_declarations; // namespace prefixes in scope
    // The start tag being read: its attributes and the prefixes it declares
    // (kept here so that a tag allocates nothing once they have grown).
    std::vector<Name> m_attributes;
    std::vector<Span> m_declared;
    bool m_gaveUp = false;
    bool m_rootEnded = false;
};
