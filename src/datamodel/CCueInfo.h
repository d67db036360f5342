/*
 * Holds one cue as plain values with defaults of empty, false or 0, filled through the setters and
 * written out as a map. Some fields can be set but have no getter, so the map is the way their
 * values leave the object. The offset is the reverse case: it has a getter but does not appear in
 * the map.
 */
#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// One automation cue as the server defines it. Its title identifies it.
class CCueInfo : public IJsonizable
{
public:
    CCueInfo() = default;

    QString getTitle() const { return m_title; }
    // Takes the text by value and moves it in, so a caller passing a temporary pays for no extra
    // copy.
    void setTitle(QString title) { m_title = std::move(title); }
    QString getIconTag() const { return m_iconTag; }
    void setIconTag(QString iconTag) { m_iconTag = std::move(iconTag); }
    QString getGroupTitle() const { return m_groupTitle; }
    void setGroupTitle(QString groupTitle) { m_groupTitle = std::move(groupTitle); }
    bool getIsAvailableToShowPlaylist() const { return m_isAvailableToShowPlaylist; }
    void setIsAvailableToShowPlaylist(bool available) { m_isAvailableToShowPlaylist = available; }
    bool getIsAvailableToUser() const { return m_isAvailableToUser; }
    void setIsAvailableToUser(bool available) { m_isAvailableToUser = available; }
    qint64 getExpectedShowDurationInMilliseconds() const { return m_expectedShowDurationInMilliseconds; }
    void setExpectedShowDurationInMilliseconds(qint64 duration) { m_expectedShowDurationInMilliseconds = duration; }
    // The show title, the rewind offset and the error have no getter; toJsonVariantMap is what
    // hands them out.
    void setShowTitle(QString showTitle) { m_showTitle = std::move(showTitle); }
    void setRewindOffsetInMilliseconds(qint64 offset) { m_rewindOffsetInMilliseconds = offset; }
    void setError(quint32 error) { m_error = error; }
    // Offset within a clip when the cue is placed in a show; 0 as the server
    // delivers it.
    quint32 getOffsetInMilliseconds() const { return m_offsetInMilliseconds; }
    // Unsigned 32-bit milliseconds reach 4294967295, a little under 50 days.
    void setOffsetTimeInMilliseconds(quint32 offset) { m_offsetInMilliseconds = offset; }

    // Every field but the offset; nothing is read back.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}

private:
    QString m_title;
    QString m_iconTag;
    QString m_groupTitle;
    bool m_isAvailableToShowPlaylist = false;
    bool m_isAvailableToUser = false;
    qint64 m_expectedShowDurationInMilliseconds = 0;
    QString m_showTitle;
    qint64 m_rewindOffsetInMilliseconds = 0;
    quint32 m_error = 0;
    quint32 m_offsetInMilliseconds = 0;
};
