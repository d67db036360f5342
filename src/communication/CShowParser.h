#pragma once

#include "CCueItem.h"
#include "CXmlDocumentParser.h"
#include "Enumerations.h"

#include <QVector>

class CClipItem;
class CShowDetailedInformation;

// Reads a "ShowPlaylist" document, one show with its clips and their cues,
// into a CShowDetailedInformation, within the bounds of a show's document
// (CXmlIntake::Show). The record is not cleared: the six header
// texts are overwritten by those the document holds, and the clips of the
// clip list are stored at rows 0, 1, ... in document order (only "Clip"
// elements count), moving clips already held at those rows further up.
//
// Children may come in any order; unknown nodes are skipped and missing
// elements leave the record's defaults. A clip without "Type" has clip type
// 0. Cues are kept in offset order, cues sharing an offset in document
// order; a cue's status, id and expected duration are not kept.
class CShowParser : public CXmlDocumentParser
{
public:
    explicit CShowParser(CShowDetailedInformation *show);

    // The first word contained in the text, ignoring case, decides:
    // placeholder 3, black 1, cpl 2, input 4; none 0.
    static ClipType interpretClipType(const QString &text);
    // The first of Feature, Trailer, Transitional, Advertisement, Teaser, PSA,
    // Policy, Rating, Short, Test, Break contained in the text, ignoring case,
    // spelled as listed here; the empty text when none is.
    static QString interpretContentKind(const QString &text);

protected:
    void parseRootElement(const QDomElement &root) override { parseShowPlaylistElement(root); }

private:
    void parseShowPlaylistElement(const QDomElement &root);
    void parseClipListElement(const QDomElement &clipList);
    void parseClipElement(const QDomElement &clipElement, unsigned int row);
    void parseCueListElement(const QDomElement &cueList);
    void parseCueElement(const QDomElement &cueElement);

    CShowDetailedInformation *m_show;
    QVector<CCueItem> m_cues; // of the clip being read
};
