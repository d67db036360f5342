#pragma once

#include "CCueItem.h"
#include "CXmlDocumentParser.h"
#include "Enumerations.h"
#include "TStreamedFields.h"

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
//
// The document is read as a stream, without a DOM (a show of 8 MiB would
// cost its DOM most of a second), to the same record a DOM of it gives: a
// field's text is all the character data within its element
// (CXmlElementText), the last of a repeated field wins, every "ClipList"
// child of the root counts and stores its clips from row 0 on.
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
    void readRootElement(QXmlStreamReader &reader) override;
    void storeRead(bool accepted) override;

private:
    // What the document holds, kept until it is accepted.
    struct ClipRead
    {
        TStreamedFields<CClipItem> fields;
        QVector<TStreamedFields<CCueItem>> cues; // of all its cue lists
    };
    struct ShowRead
    {
        TStreamedFields<CShowDetailedInformation> fields;
        QVector<QVector<ClipRead>> clipLists;
    };

    void readClipList(QXmlStreamReader &reader);
    void readClip(QXmlStreamReader &reader, ClipRead &clip);
    void storeClip(const ClipRead &read, unsigned int row);

    CShowDetailedInformation *m_show;
    ShowRead m_read;
};
