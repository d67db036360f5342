#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

// One automation cue placed in a clip of a show, at an offset from the start
// of the clip. A plain value: copies are independent.
class CCueItem : public IJsonizable
{
public:
    CCueItem() = default;

    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    quint32 getOffsetInMilliSeconds() const { return m_offsetInMilliSeconds; }
    void setOffsetInMilliSeconds(quint32 offset) { m_offsetInMilliSeconds = offset; }
    QString getIconTag() const { return m_iconTag; }
    void setIconTag(const QString &iconTag) { m_iconTag = iconTag; }
    qint64 getExpectedShowDurationInMilliseconds() const { return m_expectedShowDurationInMilliseconds; }
    void setExpectedShowDurationInMilliseconds(qint64 duration) { m_expectedShowDurationInMilliseconds = duration; }
    QString getStatus() const { return m_status; }
    void setStatus(const QString &status) { m_status = status; }

    // Writes all six fields; reads all but the expected show duration.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_id;
    QString m_title;
    quint32 m_offsetInMilliSeconds = 0;
    QString m_iconTag;
    qint64 m_expectedShowDurationInMilliseconds = 0;
    QString m_status;
};
