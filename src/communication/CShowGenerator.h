#pragma once

#include "CShowDetailedInformation.h"

#include <QString>

#include <memory>

class QXmlStreamWriter;

// Writes a show as a "ShowPlaylist" document (version "1.0"): the six header
// texts and the clip list in row order, each clip with its cues in offset
// order. Written on one line, without indentation, ending with a line break.
// Which clip elements are written depends on the clip type: the id and the
// frame count only for compositions, the input fields only for input clips
// and their network fields only for live IP streams.
// One generator writes one document.
class CShowGenerator
{
public:
    CShowGenerator();
    ~CShowGenerator();
    CShowGenerator(const CShowGenerator &) = delete;
    CShowGenerator &operator=(const CShowGenerator &) = delete;

    // Appends the document of the show to output; a null show writes nothing.
    void generateShow(const CShowDetailedInformation *show, QString &output);
    // Why a document written here must be neither saved nor kept: it is
    // beyond what the console opens (CXmlIntake::ShowWritten); empty when
    // it may be.
    static QString refusal(const QString &document);

private:
    void generateShowPlaylist(const CShowDetailedInformation *show);
    void generateClipList(const CShowDetailedInformation::ClipMap *clips);
    void generateClip(const CClipItem *clip);
    void generateCueList(const CClipItem *clip);
    void generateCue(const CCueItem *cue);

    std::unique_ptr<QXmlStreamWriter> m_writer;
};
