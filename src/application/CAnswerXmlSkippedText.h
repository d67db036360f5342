#pragma once

#include "CAnswerXmlListPaths.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Follows what each open element of an answer holds directly (child
// elements, character data other than white space) and finds the first
// character data the SOAP reader would skip without a word: gSOAP reads an
// element of a structure type field by field and passes over any text
// among the fields, or in place of them (a list sent as text or as a CDATA
// section is read as an empty list). Such text stands
// - in an element that also holds elements (mixed content), or
// - in an element gSOAP reads as a structure whatever it holds: the SOAP
//   envelope, its header and body, the answer's element in the body, and
//   the lists below that element the caller gives (CAnswerXmlListPaths:
//   its list, a record's list, a list within a list's item).
// Text within a SOAP Fault is the fault's own (its detail may hold anything):
// the fault is a failed read with its reason anyway; text within the SOAP
// header is no part of the answer's content. Text in an element a
// later server adds, that the reader passes over whole, is among those
// found when the element also holds elements.
//
// Each element costs a few comparisons of its local name and one entry
// while it is open; what it held is all that is kept of it.
class CAnswerXmlSkippedText
{
public:
    // The lists below the answer's element, read as structures; kept from
    // one answer to the next.
    void setListPaths(std::shared_ptr<const CAnswerXmlListPaths> paths) { m_listPaths = std::move(paths); }
    // Lists of these local names, children of the answer's element.
    void setStructureNames(const std::vector<std::string> &names)
    {
        setListPaths(std::make_shared<const CAnswerXmlListPaths>(CAnswerXmlListPaths::ofNames(names)));
    }

    // A new content begins.
    void begin();
    // An element of the local name begins within the current one (an empty
    // element ends at once after). True when the current element held text
    // before it: the text is skipped.
    bool elementBegins(std::string_view localName);
    void elementEnds();
    // Character data other than white space (text or a CDATA section)
    // directly within the current element. True when it is skipped.
    bool textMet();
    // Whether the current element held such character data already: more
    // of it tells nothing new.
    bool holdsText() const { return !m_open.empty() && m_open.back().text; }
    std::size_t depth() const { return m_open.size(); }

    // What the open elements held is kept as it stands: the content read so
    // far is given up but for the start tags of the open elements.
    void keep() { m_kept = m_open; }
    // Goes on from what was last kept (nothing before the first keep()):
    // the content from there on is read again. Returns how many elements
    // were open then, whose start tags are read again first.
    std::size_t resumeFromKept();

private:
    struct Open
    {
        bool structure = false; // read as a structure whatever it holds
        bool children = false;
        bool text = false;
        bool body = false; // the SOAP body
        bool answer = false; // the element in the body
        bool ignored = false; // within a SOAP Fault or the header
        int path = CAnswerXmlListPaths::None; // where it stands on the paths to the lists
    };

    std::vector<Open> m_open;
    std::vector<Open> m_kept;
    std::shared_ptr<const CAnswerXmlListPaths> m_listPaths;
};
