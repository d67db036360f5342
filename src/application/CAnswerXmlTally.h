#pragma once

#include "AnswerXmlBounds.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

// Counts what a whole answer holds, across its elements, against the
// bounds of AnswerXmlBounds that concern the answer as a whole: the
// attribute names it uses and its attributes beyond one per element. Each
// attribute and element costs about the same however many came before.
class CAnswerXmlTally
{
public:
    // A new answer begins.
    void begin();
    // An attribute (or namespace declaration) of the name, as written, of
    // an element not yet counted; the bound it passes, if any.
    AnswerXmlBounds::Exceeded addAttribute(std::string_view name);
    // An element (a start tag) ends.
    void addElement() { ++m_elements; }

    // Attributes counted that are to be counted again (those of a start
    // tag read again from its start) count no more.
    void takeBack(std::size_t attributes) { m_attributes -= attributes; }

    std::size_t elements() const { return m_elements; }
    std::size_t attributes() const { return m_attributes; }

private:
    std::unordered_set<std::string> m_names;
    std::size_t m_elements = 0;
    std::size_t m_attributes = 0;
};
