#pragma once

#include "IJsonizable.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// One scheduled performance of a show. Times are seconds since 1970 in the
// projector's local time base; the end (start + duration) is never stored.
class CScheduledShowInfo : public IJsonizable
{
public:
    CScheduledShowInfo() = default;

    QString getShowTitle() const { return m_showTitle; }
    void setShowTitle(QString title) { m_showTitle = std::move(title); }
    QString getShowId() const { return m_showId; }
    void setShowId(QString id) { m_showId = std::move(id); }
    QString getScheduleId() const { return m_scheduleId; }
    void setScheduleId(QString id) { m_scheduleId = std::move(id); }
    quint32 getShowStartTime() const { return m_showStartTime; }
    void setShowStartTime(quint32 start) { m_showStartTime = start; }
    QString getDescription() const { return m_description; }
    void setDescription(QString description) { m_description = std::move(description); }
    quint32 getDurationInSeconds() const { return m_durationInSeconds; }
    void setDurationInSeconds(quint32 duration) { m_durationInSeconds = duration; }
    quint32 getError() const { return m_error; }
    void setError(quint32 error) { m_error = error; }

    // The start is written as ISO 8601 text without a zone designator; the
    // schedule id has no key.
    QMap<QString, QVariant> toJsonVariantMap() override;
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_showTitle;
    QString m_showId;
    QString m_scheduleId;
    quint32 m_showStartTime = 0;
    QString m_description;
    quint32 m_durationInSeconds = 0;
    quint32 m_error = 0;
};
