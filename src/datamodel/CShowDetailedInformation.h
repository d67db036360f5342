#pragma once

#include "CClipItem.h"
#include "CCueItem.h"
#include "IJsonizable.h"
#include "TOwningMap.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

// One show (playlist) opened for playing or editing: six header texts and the
// clips it owns, one per row.
//
// Rows stay dense (0..n-1) as long as clips are only stored at rows 0..n:
// storing at a taken row moves that clip and every later one up by one,
// removing a row moves the later clips down. A row that holds no clip makes
// every per-row operation do nothing and report that nothing was found.
//
// The show editor keeps a blank clip at row 0 of the show it edits, so
// getClipCount() counts the clips minus one: the number of real clips there.
//
// Copies are deep. A copy starts with rowAddedAtIndex -1 and no show
// document; the target of an assignment keeps its own. Moves follow the same
// rules, without copying the clips.
class CShowDetailedInformation : public IJsonizable
{
public:
    using ClipMap = QMap<unsigned int, CClipItem *>;

    CShowDetailedInformation() = default;
    CShowDetailedInformation(const CShowDetailedInformation &other);
    CShowDetailedInformation(CShowDetailedInformation &&other) noexcept;
    CShowDetailedInformation &operator=(const CShowDetailedInformation &other);
    CShowDetailedInformation &operator=(CShowDetailedInformation &&other) noexcept;
    ~CShowDetailedInformation() override = default;

    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getContentTitleText() const { return m_contentTitleText; }
    void setContentTitleText(const QString &title) { m_contentTitleText = title; }
    QString getAnnotationText() const { return m_annotationText; }
    void setAnnotationText(const QString &text) { m_annotationText = text; }
    QString getIssuer() const { return m_issuer; }
    void setIssuer(const QString &issuer) { m_issuer = issuer; }
    QString getIssueDate() const { return m_issueDate; }
    void setIssueDate(const QString &issueDate) { m_issueDate = issueDate; }
    QString getCreator() const { return m_creator; }
    void setCreator(const QString &creator) { m_creator = creator; }
    QString getShowXmlString() const { return m_showXmlString; }
    void setShowXmlString(const QString &xml) { m_showXmlString = xml; }
    // Row of the last clip insertion, removal or duration change; -1 at first.
    int getRowAddedAtIndex() const { return m_rowAddedAtIndex; }

    // The clips in row order. The show keeps them.
    const ClipMap *getClips() const { return &m_clips.items(); }

    // Clip level.
    void addClipItem(unsigned int row, const CClipItem &clip);
    // Stores a copy without the cues, url, status, error and time-line value.
    void addClipItemWithoutCues(unsigned int row, const CClipItem &clip);
    // Takes ownership of clip. A null clip, or one the show already holds, is
    // refused and changes nothing.
    void storeClipItem(unsigned int row, CClipItem *clip);
    void removeClip(unsigned int row);
    bool getClipItemByIndex(unsigned int row, CClipItem &clip) const;
    quint32 getParentDurationInMilliSeconds(unsigned int row) const;
    bool setClipItemDuration(unsigned int row, quint32 duration);
    bool setClipItemKind(unsigned int row, const QString &kind);
    bool renameSpecialClip(unsigned int row, const QString &title);
    bool setClipStereoscopicOutputMode(unsigned int row, const QString &mode);
    int getClipCount() const;
    int getPlaceholderCount() const;

    // Time line: hands out rowAddedAtIndex and sets every clip's start on the
    // time line (the sum of the durations before it; cues do not count).
    void getClipTimeLineList(int &rowAddedAtIndex);
    // Durations of the clips plus the cues' expected show durations.
    quint32 calculateShowDuration() const;
    // The clip (row, counted in row order) and the number of its cues before
    // the playing position (column). A clip ending exactly at the position is
    // the one found; a cue exactly at it is not counted. Past the last clip:
    // row = number of clips, column 0. Sets the clips' time-line values.
    void getRowColumnAtDuration(int &row, int &column, quint32 positionInMilliseconds);

    // Cue level. Indexes count in the clip's cue order.
    // Files a copy of the cue (without its status) in the clip at the row and
    // returns its index; -1 and nothing stored without a clip there.
    int addCueItem(unsigned int row, const CCueItem &cue);
    // Takes ownership of cue and files it in the clip at the row; returns its
    // index. Without a clip there the cue is deleted and -1 returned; a null
    // cue, or one that the show already holds, is refused (-1).
    int storeCueItem(unsigned int row, CCueItem *cue);
    void removeCue(unsigned int row, int index);
    int getCueCountForClip(unsigned int row) const;
    bool getCueItemByIndex(unsigned int row, int index, CCueItem &cue) const;
    // True when the row holds a clip.
    bool setCueOffsetInMilliSeconds(unsigned int row, int index, quint32 offset);

    // All but the show document; reading adds the clips and their cues at
    // rows 0.. in list order.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    CClipItem *clipAt(unsigned int row) const { return m_clips.items().value(row, nullptr); }
    bool holdsCue(const CCueItem *cue) const;
    // Files a clip no clip map holds yet at the row, moving the later rows.
    void fileNewClip(unsigned int row, CClipItem *clip);
    void copyContentFrom(const CShowDetailedInformation &other);

    QString m_id;
    QString m_contentTitleText;
    QString m_annotationText;
    QString m_issuer;
    QString m_issueDate;
    QString m_creator;
    TOwningMap<ClipMap> m_clips;
    int m_rowAddedAtIndex = -1;
    QString m_showXmlString;
};
