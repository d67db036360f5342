#pragma once

#include "AnswerXmlBounds.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

// Counts what a whole answer costs the SOAP reader in attributes, across its
// elements, against the bounds of AnswerXmlBounds that concern the answer
// as a whole. gSOAP keeps the name of every attribute it meets until the
// answer's end (but those of namespace declarations, which the adapter has
// it forget: CSoapDeclarationNames), passes over all of them at every
// element and looks each attribute up among them: the tally counts those
// names and that work. The same few names on every element cost little;
// many names, or many attributes on many elements, cost much. Each
// attribute and element costs the tally about the same however many came
// before.
class CAnswerXmlTally
{
public:
    // A new answer begins.
    void begin();
    // An attribute (or namespace declaration) of the name, as written, of
    // an element not yet counted; the bound it passes, if any.
    AnswerXmlBounds::Exceeded addAttribute(std::string_view name);
    // A reference in an attribute value of the start tag being read; the
    // bound it passes, if any.
    AnswerXmlBounds::Exceeded addAttributeReference();
    // An element (a start tag) ends: its attributes' work counts; the bound
    // it passes, if any.
    AnswerXmlBounds::Exceeded addElement();

    // The attributes counted of the start tag being read count no more: the
    // tag is to be counted again from its start.
    void forgetTag();
    // A comment, processing instruction or CDATA section of `bytes`: each
    // costs a document parse a node, as an element does. An idle one
    // carries nothing the SOAP reader reads (a comment, a processing
    // instruction, a CDATA section of white space); the bound it passes,
    // if any.
    AnswerXmlBounds::Exceeded addConstruct(std::size_t bytes, bool idle);
    // White space between elements (character data of white space alone,
    // or before an element's first other character); the bound it passes,
    // if any.
    AnswerXmlBounds::Exceeded addWhiteSpace(std::size_t bytes);
    // Whether `open` more bytes of such markup, of a construct that has not
    // ended, pass the bound.
    bool idleMarkupBeyond(std::size_t open) const
    {
        return m_counts.idleMarkup + open > AnswerXmlBounds::MaxIdleMarkup;
    }

    // What has been counted, but the names.
    struct Counts
    {
        std::size_t elements = 0;
        std::size_t attributedElements = 0;
        std::size_t declarations = 0;
        std::size_t constructs = 0;
        std::size_t constructBytes = 0;
        std::size_t idleMarkup = 0;
        std::size_t whiteSpace = 0;
        std::size_t lookups = 0;
        std::size_t attributeReferences = 0; // of the elements counted
    };
    const Counts &counts() const { return m_counts; }
    // Goes back to counts taken earlier, for a reader that reads what
    // followed again, and forgets the start tag being read. The names met
    // since stay: met again, they are no new ones.
    void rewind(const Counts &counts);

    std::size_t elements() const { return m_counts.elements; }
    // The elements that carry an attribute or a namespace declaration: a
    // DOM spends some kilobytes on each (its attribute map).
    std::size_t attributedElements() const { return m_counts.attributedElements; }
    // The namespace declarations of the elements counted, and the
    // comments, processing instructions and CDATA sections.
    std::size_t declarations() const { return m_counts.declarations; }
    std::size_t constructs() const { return m_counts.constructs; }
    std::size_t constructBytes() const { return m_counts.constructBytes; }
    std::size_t idleMarkup() const { return m_counts.idleMarkup; }
    // The names the SOAP reader looks through, and its work on them.
    std::size_t names() const { return m_names.size(); }
    std::size_t lookups() const { return m_counts.lookups; }

private:
    std::unordered_set<std::string> m_names;
    Counts m_counts;
    // Of the start tag being read.
    std::size_t m_tagAttributes = 0;
    std::size_t m_tagDeclarations = 0;
    std::size_t m_tagReferences = 0;
};
