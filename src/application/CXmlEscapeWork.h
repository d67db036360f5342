#pragma once

#include <cstddef>

class QDomNode;

// What writing a DOM document back as text costs Qt's writer (QDomNode::save,
// QDomDocument::toString): it escapes each '<', '&', '>', '"' and carriage
// return of a text, and of an attribute's value each of these, tab and line
// feed too, by replacing the one character within the whole text, moving
// all that follows it. A text of many such characters costs the square of
// its length: a file of 4 MiB of "&amp;" takes seconds to write back where
// one of plain text takes milliseconds. The work counted is, for each text
// (CDATA sections, comments and processing instructions are written as they
// are) and attribute value, the characters escaped times its length.
class CXmlEscapeWork
{
public:
    CXmlEscapeWork() = delete;

    // The work of writing back the node and all below it (saturated at the
    // largest size).
    static std::size_t of(const QDomNode &node);
};
