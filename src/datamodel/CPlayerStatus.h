/*
 * Holds one snapshot of the player as plain values, which setters store as given and getters
 * return as copies. No setter looks at another value, so position and duration, or state and
 * title, agree only when the caller fills them from the same answer. The time windows differ from
 * the rest: they are added one by one and cannot be taken out, so a new selection calls for a new
 * record. The map written by toJsonVariantMap() is a one-way view, since nothing loads it back.
 */
#pragma once

#include "Enumerations.h"
#include "IJsonizable.h"
#include "TimeWindow.h"

#include <QMetaType>
#include <QString>
#include <QVector>
#include <QtGlobal>

// The player's detailed status: mode and state, the selection (show or
// composition, with its key windows, integrity and encryption), the play
// position, the clip that plays, the next step, the player's error and the
// master/slave flags. The time windows arrive already shifted by the
// projector time-zone offset.
class CPlayerStatus : public IJsonizable
{
public:
    PlayerMode getMode() const { return m_mode; }
    void setMode(PlayerMode mode) { m_mode = mode; }
    PlayerState getState() const { return m_state; }
    // Changing the state leaves the selection, clip and position as they were, even when the new
    // state is Cleared.
    void setState(PlayerState state) { m_state = state; }

    // Selection.
    ItemType getSelectionType() const { return m_selectionType; }
    void setSelectionType(ItemType type) { m_selectionType = type; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString getSelectionId() const { return m_selectionId; }
    // Does not touch the title, type or time windows; all of them have to be set again when the
    // selection changes.
    void setSelectionId(const QString &id) { m_selectionId = id; }
    quint64 getDurationInMilliseconds() const { return m_durationInMilliseconds; }
    // Unsigned, whereas CPlayerRecoveryInformation keeps its duration signed: a negative value
    // copied from there would become a huge one here.
    void setDurationInMilliseconds(quint64 ms) { m_durationInMilliseconds = ms; }
    quint32 getStartTime() const { return m_startTime; }
    // In seconds, though the duration and position beside it are in milliseconds; 60 here equals
    // 60000 there.
    void setStartTime(quint32 seconds) { m_startTime = seconds; }
    quint64 getCurrentPositionInMilliseconds() const { return m_currentPositionInMilliseconds; }
    // Not limited to the duration, so code that computes a remaining time by subtraction must
    // compare first, or the unsigned result wraps round.
    void setCurrentPositionInMilliseconds(quint64 ms) { m_currentPositionInMilliseconds = ms; }

    // Clip that plays.
    QString getCurrentClipTitle() const { return m_currentClipTitle; }
    void setCurrentClipTitle(const QString &title) { m_currentClipTitle = title; }
    quint32 getCurrentClipIndex() const { return m_currentClipIndex; }
    void setCurrentClipIndex(quint32 index) { m_currentClipIndex = index; }
    quint32 getCurrentClipFrameIndex() const { return m_currentClipFrameIndex; }
    // Counts frames, not milliseconds; turning it into a time needs the clip's edit rate, which is
    // held as text.
    void setCurrentClipFrameIndex(quint32 index) { m_currentClipFrameIndex = index; }
    // Numerator and denominator separated by a blank, as the server gives it.
    QString getCurrentClipEditRate() const { return m_currentClipEditRate; }
    void setCurrentClipEditRate(const QString &rate) { m_currentClipEditRate = rate; }

    // Next step.
    QString getNextStepTitle() const { return m_nextStepTitle; }
    void setNextStepTitle(const QString &title) { m_nextStepTitle = title; }
    quint64 getNextStepCountdownInMilliseconds() const { return m_nextStepCountdownInMilliseconds; }
    // A stored value that does not run down by itself; it is as old as the last call.
    void setNextStepCountdownInMilliseconds(quint64 ms) { m_nextStepCountdownInMilliseconds = ms; }

    quint32 getPlayerError() const { return m_playerError; }
    void setPlayerError(quint32 error) { m_playerError = error; }

    // What the selection's validity is computed from.
    IntegrityState getIntegrityState() const { return m_selectionIntegrityState; }
    // Pairs with getIntegrityState(), whose name leaves out the word "Selection".
    void setSelectionIntegrityState(IntegrityState state) { m_selectionIntegrityState = state; }
    bool getSelectionHasEncryptedClips() const { return m_selectionHasEncryptedClips; }
    void setSelectionHasEncryptedClips(bool encrypted) { m_selectionHasEncryptedClips = encrypted; }
    // Returns the list by value, so changes a caller makes to it do not reach this record.
    QVector<TimeWindow> getTimeWindows() const { return m_timeWindows; }
    // Appends without looking for duplicates: adding the same window twice gives two entries.
    void addTimeWindow(const TimeWindow &window) { m_timeWindows.append(window); }

    // Master/slave.
    bool getIsConfiguredAsAMaster() const { return m_isConfiguredAsAMaster; }
    // The master and slave flags are independent; setting one does not clear the other.
    void setIsConfiguredAsAMaster(bool value) { m_isConfiguredAsAMaster = value; }
    bool getIsConfiguredAsASlave() const { return m_isConfiguredAsASlave; }
    void setIsConfiguredAsASlave(bool value) { m_isConfiguredAsASlave = value; }
    bool getIsWaitingForMasterSync() const { return m_isWaitingForMasterSync; }
    void setIsWaitingForMasterSync(bool value) { m_isWaitingForMasterSync = value; }
    bool getDoesSelectionRequireMasterSlaveSyncs() const { return m_doesSelectionRequireMasterSlaveSync; }
    // Pairs with getDoesSelectionRequireMasterSlaveSyncs(), which ends in an extra "s".
    void setDoesSelectionRequireMasterSlaveSync(bool value) { m_doesSelectionRequireMasterSlaveSync = value; }

    // The alternative-content input selected instead of stored content.
    QString getSelectedInput() const { return m_selectedInput; }
    void setSelectedInput(const QString &input) { m_selectedInput = input; }
    // The earliest position the selection may be started from under its key.
    quint64 getAllowedStartPositioninMS() const { return m_CKdmAllowedStartingPositionInMilliseconds; }
    // Only stores the limit; the current position is neither checked against it nor moved.
    void setAllowedStartPositioninMS(quint64 ms) { m_CKdmAllowedStartingPositionInMilliseconds = ms; }

    // Integrity, encryption flag and time windows have no entry.
    QMap<QString, QVariant> toJsonVariantMap() override;
    // Reads nothing.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    // A record that nobody has filled reads as a cleared player in manual mode with an unknown
    // selection.
    PlayerMode m_mode = PlayerMode::Manual;
    PlayerState m_state = PlayerState::Cleared;
    ItemType m_selectionType = ItemType::Unknown;
    QString m_title;
    QString m_selectionId;
    quint64 m_durationInMilliseconds = 0;
    quint32 m_startTime = 0;
    quint64 m_currentPositionInMilliseconds = 0;
    QString m_currentClipTitle;
    quint32 m_currentClipIndex = 0;
    quint32 m_currentClipFrameIndex = 0;
    QString m_currentClipEditRate;
    QString m_nextStepTitle;
    quint64 m_nextStepCountdownInMilliseconds = 0;
    quint32 m_playerError = 0;
    // Starts as unknown, so a selection whose integrity was not set is not mistaken for a checked
    // one.
    IntegrityState m_selectionIntegrityState = IntegrityState::IntegrityStateUnknown;
    bool m_selectionHasEncryptedClips = false;
    // Empty until addTimeWindow() is called, then in the order of the calls.
    QVector<TimeWindow> m_timeWindows;
    bool m_isConfiguredAsAMaster = false;
    bool m_isConfiguredAsASlave = false;
    bool m_isWaitingForMasterSync = false;
    bool m_doesSelectionRequireMasterSlaveSync = false;
    QString m_selectedInput;
    quint64 m_CKdmAllowedStartingPositionInMilliseconds = 0;
};

// Lets a status be carried in a QVariant, for which it must stay default-constructible and
// copyable.
Q_DECLARE_METATYPE(CPlayerStatus)
