#pragma once

#include "CShowDetailedInformation.h"
#include "Enumerations.h"

#include <QFrame>

// Page 3, the player: the server's player state, the transport buttons and
// the timeline. For now an empty page with the signals and slots the page
// stack connects; it polls nothing yet.
class CPlayerWidget : public QFrame
{
    Q_OBJECT
public:
    // The slow and the fast polling period of the player status, in ms.
    CPlayerWidget(QWidget *parent, int slowPeriodMs, int fastPeriodMs);

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification() {}

    int slowPeriod() const { return m_slowPeriodMs; }
    int fastPeriod() const { return m_fastPeriodMs; }

signals:
    void signalSetCurrentWidget(int index);
    void signalPlayListShow(int status, CShowDetailedInformation show);
    void signalClearPlayListShow();
    void signalShowCurrentPlayerState(unsigned int positionMs, PlayerState state, PlayerMode mode);

public slots:
    void slotChangePlayerPosition(unsigned long positionMs, bool play) { Q_UNUSED(positionMs) Q_UNUSED(play) }
    void slotItemSelect(QString id, ItemType type) { Q_UNUSED(id) Q_UNUSED(type) }
    void slotManagePlayerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
    {
        Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex) Q_UNUSED(currentIndex)
    }

private:
    int m_slowPeriodMs;
    int m_fastPeriodMs;
};
