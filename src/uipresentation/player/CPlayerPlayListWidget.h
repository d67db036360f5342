#pragma once

#include "CShowDetailedInformation.h"
#include "CSubpageWidget.h"
#include "Enumerations.h"

// Page 4, the playlist of the show in the player. A singleton made without
// parent on first use; deleting it clears the singleton. For now an empty
// sub-page with the slots and signals the page stack connects.
class CPlayerPlayListWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    static CPlayerPlayListWidget *instance();
    static CPlayerPlayListWidget *existingInstance() { return m_instance; }
    ~CPlayerPlayListWidget() override;

    // Brings the shown playlist up to date (the page stack, before showing it).
    void updateShow() {}

signals:
    // "Set start here": the position from the start of the show, in ms.
    void signalSetStartHere(unsigned long positionMs, bool play);

public slots:
    void slotSetShow(int status, CShowDetailedInformation show) { Q_UNUSED(status) Q_UNUSED(show) }
    void slotClearPlayListShow() {}
    void slotShowCurrentPlayerState(unsigned int positionMs, PlayerState state, PlayerMode mode)
    {
        Q_UNUSED(positionMs) Q_UNUSED(state) Q_UNUSED(mode)
    }

private:
    CPlayerPlayListWidget();

    static CPlayerPlayListWidget *m_instance;
};
