#pragma once

#include "CAnswerXmlEpilogue.h"
#include "CAnswerXmlOutline.h"
#include "CAnswerXmlScan.h"
#include "CGrowingBytes.h"

#include <QByteArray>
#include <QList>
#include <QXmlStreamReader>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Follows the content of one answer as its bytes arrive and tells whether
// they are well-formed XML so far, and whether the document has ended. The
// SOAP reader forgives a mismatched end tag or an entity nobody defined;
// this check does not. Between answers it is idle and takes no bytes.
//
// The plain XML a server sends is read by a quick scan (CAnswerXmlScan),
// which keeps of the bytes read so far only those it has not finished with
// and those a full XML reader needs to take over where it stands (the XML
// declaration, the start tags of the elements still open): a large answer's
// text is not held. At the first construct the scan does not know for
// certain to be well-formed, the full XML reader reads those bytes and
// judges the content from then on as if it had read it from its start, up
// to the root element's end (CAnswerXmlOutline finds it), and no further:
// what follows the root element is judged on its own (CAnswerXmlEpilogue),
// so that the verdict is the same however the content was cut into pieces.
// Names the reader lets through are held to the rules of XML names. An
// element beyond the bounds of any answer (more attributes, deeper, or of a
// longer start tag than AnswerXmlBounds allows) is refused before any
// reader sees it, whichever of the two reads it; so is an answer of more
// attribute names, attributes costlier to look up, or references in
// attribute values than the bounds of a whole answer allow
// (CAnswerXmlTally), or of more comments, processing instructions and
// CDATA sections of white space, before the SOAP reader sees the piece that
// went beyond them.
class CAnswerXmlCheck
{
public:
    // A new answer's content begins.
    void begin();
    // No content is followed until the next begin().
    void stop();
    // The answer has been read: as stop(), and the bytes kept for the scan
    // are given back now when they outgrew what is kept from one answer to
    // the next (a large list answer's text), not at the next begin(). The
    // verdicts (isComplete(), reason()) stay until then.
    void finish();
    bool isFollowing() const { return m_following; }

    // Reads the next bytes of the content; false once the content is not
    // well-formed XML (and for every piece after that). True while idle.
    bool add(const char *data, std::size_t length);
    // Whether the content may end here: its root element has ended, with
    // nothing malformed before or after it and nothing after it left open.
    bool isComplete() const { return m_rootEnded && !m_malformed && m_epilogue.mayEnd(); }
    // The reason for the first fault of the last content followed; empty
    // while all is well.
    QString reason() const { return m_malformed ? m_reason : QString(); }
    // Why the SOAP reader would skip some of the content, though it is
    // well-formed: text or a CDATA section directly within an element the
    // reader reads as a structure (CAnswerXmlSkippedText), as "holds text
    // directly within ns1:list, ..."; empty while there is none. Found as
    // the content arrives; the check reads on.
    QString textSkipped() const { return m_textSkipped; }
    // The elements below the answer's element that the SOAP reader reads
    // item by item whatever they hold (its lists: CAnswerXmlListPaths); kept
    // from one answer to the next.
    void setListPaths(std::shared_ptr<const CAnswerXmlListPaths> paths) { m_scan.setListPaths(std::move(paths)); }
    // Lists of these local names, children of the answer's element.
    void setStructureNames(const std::vector<std::string> &names)
    {
        setListPaths(std::make_shared<const CAnswerXmlListPaths>(CAnswerXmlListPaths::ofNames(names)));
    }
    // Whether that fault is an element beyond the bounds (the content may
    // be well-formed all the same): the reason says which, as "has an
    // element of more than 64 attributes".
    bool exceedsBounds() const { return m_malformed && m_exceeded; }
    // Why the content may not end here (it ends within its root element or
    // within a construct after it); empty when it is complete or malformed.
    QString endReason() const;
    // The bytes the full XML reader was given since begin(), those of a
    // comment, CDATA section or processing instruction cut short counted
    // again each time it is given more (it reads them again).
    std::size_t readerWork() const { return m_readerWork; }
    // The elements (start tags) of the content read so far, whichever of
    // the scan and the reader read them.
    std::size_t elements() const { return m_scanning ? m_scan.tally().elements() : m_tally.elements(); }
    // Those of them that carry an attribute or a namespace declaration.
    std::size_t attributedElements() const
    {
        return m_scanning ? m_scan.tally().attributedElements() : m_tally.attributedElements();
    }
    // The namespace declarations of the elements read so far.
    std::size_t declarations() const
    {
        return m_scanning ? m_scan.tally().declarations() : m_tally.declarations();
    }
    // What a document parse makes a node of, or costs as much: the elements
    // and their namespace declarations, the comments, processing
    // instructions and CDATA sections read so far.
    std::size_t nodes() const
    {
        const CAnswerXmlTally &tally = m_scanning ? m_scan.tally() : m_tally;
        return tally.elements() + tally.declarations() + constructs();
    }
    // The comments, processing instructions and CDATA sections read so
    // far, after the root element too, and their bytes (about, of those the
    // full XML reader read).
    std::size_t constructs() const
    {
        return (m_scanning ? m_scan.tally().constructs() : m_tally.constructs()) + m_epilogue.constructs();
    }
    std::size_t constructBytes() const
    {
        return (m_scanning ? m_scan.tally().constructBytes() : m_tally.constructBytes()) + m_epilogue.constructBytes();
    }
    // The bytes held for the scan and the reader, the room kept included.
    qsizetype heldBytes() const { return qsizetype(m_scanned.capacity()) + m_unfinished.capacity(); }

private:
    // The reader's verdict on the bytes it was given, as add()'s.
    bool readFurther();
    // Gives the reader the bytes up to the root element's end and the
    // epilogue the rest.
    bool readPiece(const char *data, std::size_t length);
    // Gives the reader the bytes of a piece up to the root element's end,
    // or holds them back with those of a comment cut short.
    bool giveReader(const char *data, std::size_t length);
    // Bytes after the root element's end.
    bool readEpilogue(const char *data, std::size_t length);
    // Counts the reader's current element and its attributes; false, the
    // content refused, when they go beyond a bound of the whole answer.
    bool tallyElement();
    // Counts a comment, processing instruction or CDATA section of about
    // `bytes`, idle when it carries nothing the SOAP reader reads; false,
    // the content refused, beyond the bound.
    bool tallyConstruct(std::size_t bytes, bool idle);
    // Whether the names of the reader's current token are XML names.
    bool namesAreXmlNames();
    // Whether no attribute (by namespace and local name) and no namespace
    // declaration of the reader's current element comes twice.
    bool attributesAreUnique();
    bool refuse(QString reason);
    // Follows what the reader's current token holds for the text the SOAP
    // reader would skip.
    void followSkippedText();
    void noteTextSkipped(const QString &element, bool cdata);
    bool refuseBeyond(AnswerXmlBounds::Exceeded exceeded);

    CAnswerXmlScan m_scan;
    // What the content held, once the reader took over from the scan, and
    // how many of the elements the reader reads next the scan counted.
    CAnswerXmlTally m_tally;
    std::size_t m_counted = 0;
    // What the scan keeps of the content so far, and the piece after it,
    // while the scan reads it.
    CGrowingBytes m_scanned;
    bool m_scanning = false;
    QXmlStreamReader m_reader;
    // The bytes of a comment, CDATA section or processing instruction cut
    // short not yet given to the reader, and those it was given.
    QByteArray m_unfinished;
    std::size_t m_constructGiven = 0;
    std::size_t m_readerWork = 0;
    // What the open elements held, once the reader took over, how many of
    // the elements the reader reads next the scan followed, and the names of
    // the elements open in the reader (whether the first text each held was
    // a CDATA section).
    CAnswerXmlSkippedText m_skippedText;
    std::size_t m_reopened = 0;
    struct OpenName
    {
        QString name;
        bool cdata = false;
    };
    QList<OpenName> m_openNames;
    QString m_textSkipped;
    CAnswerXmlOutline m_outline;
    CAnswerXmlEpilogue m_epilogue;
    QString m_reason;
    bool m_following = false;
    bool m_malformed = false;
    bool m_exceeded = false;
    bool m_rootEnded = false;
    int m_depth = 0;
};
