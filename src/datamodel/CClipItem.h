#pragma once

#include "CCueItem.h"
#include "Enumerations.h"
#include "IJsonizable.h"
#include "TOwningMap.h"

#include <QMultiMap>
#include <QString>
#include <QtGlobal>

// One clip of a show (a composition, a black or placeholder clip, or an input
// clip) with the automation cues placed in it.
//
// The clip owns its cues, filed by offset: ascending offset and, among equal
// offsets, the cue filed last first. A cue's index is its 0-based position in
// that order. Copies are deep: a copy gets its own copies of the cues.
class CClipItem : public IJsonizable
{
public:
    using CueMap = QMultiMap<quint32, CCueItem *>;

    CClipItem() = default;

    quint32 getDurationInMilliSeconds() const { return m_durationInMilliSeconds; }
    void setDurationInMilliSeconds(quint32 duration) { m_durationInMilliSeconds = duration; }
    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getKind() const { return m_kind; }
    void setKind(const QString &kind) { m_kind = kind; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    ItemValidity getValidity() const { return m_validity; }
    void setValidity(ItemValidity validity) { m_validity = validity; }
    ClipType getClipType() const { return m_clipType; }
    void setClipType(ClipType clipType) { m_clipType = clipType; }
    QString getStereoscopicOutputMode() const { return m_stereoscopicOutputMode; }
    void setStereoscopicOutputMode(const QString &mode) { m_stereoscopicOutputMode = mode; }
    QString getProjectorMacro() const { return m_projectorMacro; }
    void setProjectorMacro(const QString &macro) { m_projectorMacro = macro; }
    QString getInputType() const { return m_inputType; }
    void setInputType(const QString &inputType) { m_inputType = inputType; }
    QString getSourceIpAddress() const { return m_sourceIpAddress; }
    void setSourceIpAddress(const QString &address) { m_sourceIpAddress = address; }
    qint32 getSourcePort() const { return m_sourcePort; }
    void setSourcePort(qint32 port) { m_sourcePort = port; }
    QString getNetworkInterface() const { return m_networkInterface; }
    void setNetworkInterface(const QString &networkInterface) { m_networkInterface = networkInterface; }
    QString getVideoPID() const { return m_videoPID; }
    void setVideoPID(const QString &pid) { m_videoPID = pid; }
    QString getAudioPID() const { return m_audioPID; }
    void setAudioPID(const QString &pid) { m_audioPID = pid; }
    QString getTextPID() const { return m_textPID; }
    void setTextPID(const QString &pid) { m_textPID = pid; }
    qint32 getAudioDelayInMilliseconds() const { return m_audioDelayInMilliseconds; }
    void setAudioDelayInMilliseconds(qint32 delay) { m_audioDelayInMilliseconds = delay; }
    quint32 getTimeLineValue() const { return m_timeLineValue; }
    void setTimeLineValue(quint32 start) { m_timeLineValue = start; }
    quint32 getDynamicInsertionLevel() const { return m_dynamicInsertionLevel; }
    void setDynamicInsertionLevel(quint32 level) { m_dynamicInsertionLevel = level; }
    quint32 getEntryPointFrameIndex() const { return m_entryPointFrameIndex; }
    void setEntryPointFrameIndex(quint32 index) { m_entryPointFrameIndex = index; }
    quint32 getDurationInFrames() const { return m_durationInFrames; }
    void setDurationInFrames(quint32 frames) { m_durationInFrames = frames; }
    quint32 getPartNumber() const { return m_partNumber; }
    void setPartNumber(quint32 partNumber) { m_partNumber = partNumber; }
    qint32 getError() const { return m_error; }
    void setError(qint32 error) { m_error = error; }
    QString getStatus() const { return m_status; }
    void setStatus(const QString &status) { m_status = status; }
    QString getUrl() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    // "Black", "CPL", "Placeholder" or "Input"; empty for any other type.
    QString getClipTypeString() const;

    // The clip's own cues, in cue order. The clip keeps them.
    const CueMap *getCues() const { return &m_cues.items(); }
    bool hasCues() const { return !m_cues.items().isEmpty(); }
    int getCueCount() const { return int(m_cues.items().size()); }
    // Sum of the cues' expected show durations.
    qint64 getCueDuration() const;
    bool ownsCue(const CCueItem *cue) const { return m_cues.holds(cue); }

    // Takes ownership of cue and files it under its offset, before the cues
    // already at that offset. Returns its index (the number of cues with a
    // smaller offset), or -1 for a null cue or one the clip already holds.
    int addCCueItem(CCueItem *cue);
    // An index outside 0..count-1 finds nothing and changes nothing.
    void removeCueItem(int index);
    bool getCueItemByIndex(int index, CCueItem &cue) const;
    // Moves the cue to a new offset and files it anew there (its index may
    // change). Returns whether the index named a cue.
    bool setCueOffsetInMilliSeconds(int index, quint32 offset);

    // Writes every field but the error and the time-line value, the cues
    // under "cueItems"; reads them all back except the cues.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    quint32 m_durationInMilliSeconds = 0;
    QString m_id;
    QString m_kind;
    QString m_title;
    ItemValidity m_validity = ItemValidity::Invalid;
    ClipType m_clipType = ClipType::NoClipType;
    QString m_stereoscopicOutputMode;
    QString m_projectorMacro;
    QString m_inputType;
    QString m_sourceIpAddress;
    qint32 m_sourcePort = 0;
    QString m_networkInterface;
    QString m_videoPID;
    QString m_audioPID;
    QString m_textPID;
    qint32 m_audioDelayInMilliseconds = 0;
    TOwningMap<CueMap> m_cues;
    quint32 m_timeLineValue = 0;
    quint32 m_dynamicInsertionLevel = 0;
    quint32 m_entryPointFrameIndex = 0;
    quint32 m_durationInFrames = 0;
    quint32 m_partNumber = 1;
    qint32 m_error = 0;
    QString m_status;
    QString m_url;
};
