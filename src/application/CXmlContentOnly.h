#pragma once

#include <QByteArray>

// A well-formed XML document as its content alone: its comments and its
// processing instructions (but the XML declaration) left out. Neither
// carries a record's data, yet the DOM copies each whole into its tree, at
// some tens of nanoseconds a byte: a document of comments costs its parse
// seconds that the same records without them do not. Text on either side of
// one left out joins, as its element's text always read. CDATA sections are
// content, and stay as they are.
class CXmlContentOnly
{
public:
    CXmlContentOnly() = delete;

    // The document without them; `utf8` must have passed the intake's
    // check (well-formed, no document type).
    static QByteArray of(const QByteArray &utf8);
};
