#pragma once

#include <QString>

class QXmlStreamReader;

// The text of an element read from a stream of XML tokens, as the DOM built
// of the same tokens gives it (QDomElement::text()): all the character data
// and CDATA sections within it, in elements within it too, in document
// order; comments, processing instructions and entity references add
// nothing. As the DOM's builder, it leaves out each piece of character data
// outside CDATA sections that is white space alone ("\n  " between
// elements, " " or a non-breaking space alone in an element): a piece the
// reader hands on whole, so that " x " is kept as it is. An element without
// text has the empty text, never the null one.
class CXmlElementText
{
public:
    CXmlElementText() = delete;

    // Reads the element whose start element the reader stands at, to its
    // end element (or the reader's error).
    static QString read(QXmlStreamReader &reader);
};
