/*
 * Holds the interrupted selection as plain values that the setters store unchecked and
 * toJsonVariantMap() writes out; no map can fill the record again.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// What the player can recover after an interruption: the interrupted
// selection, its duration, start time and the position it stopped at.
class CPlayerRecoveryInformation : public IJsonizable
{
public:
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    ItemType getSelectionType() const { return m_selectionType; }
    void setSelectionType(ItemType type) { m_selectionType = type; }
    QString getSelectionId() const { return m_selectionId; }
    void setSelectionId(const QString &id) { m_selectionId = id; }
    qint64 getDurationInMilliseconds() const { return m_durationInMilliseconds; }
    void setDurationInMilliseconds(qint64 ms) { m_durationInMilliseconds = ms; }
    quint32 getStartTime() const { return m_startTime; }
    // In seconds, while the duration and the position are in milliseconds, so a sum of them needs
    // a factor of 1000: 90 here is 90000 there.
    void setStartTime(quint32 seconds) { m_startTime = seconds; }
    qint64 getCurrentPositionInMilliseconds() const { return m_currentPositionInMilliseconds; }
    // Not held within the duration, so a caller that needs this has to compare the two.
    void setCurrentPositionInMilliseconds(qint64 ms) { m_currentPositionInMilliseconds = ms; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    QString m_title;
    ItemType m_selectionType = ItemType::Unknown;
    QString m_selectionId;
    qint64 m_durationInMilliseconds = 0;
    quint32 m_startTime = 0;
    qint64 m_currentPositionInMilliseconds = 0;
};

// Lets the record be carried in a QVariant, for which it must stay default-constructible and
// copyable.
Q_DECLARE_METATYPE(CPlayerRecoveryInformation)
