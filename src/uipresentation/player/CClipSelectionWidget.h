#pragma once

#include "CSubpageWidget.h"
#include "Enumerations.h"

#include <QMetaObject>

class CPlayerCplWidget;
class CPlayerShowWidget;
class CProgressIndicator;
class QTabWidget;

// Page 5, "Select item to play": the player's show and composition lists in
// two tabs. Playing the current row of the visible tab hands its id and kind
// to the player page and returns there. Each entry synchronises the
// composition list's grouping, follows the composition formats while the
// page is shown and refreshes both lists behind a busy indicator, which goes
// once both lists have answered, successfully or not.
//
// A singleton made on first use, under the parent given to that first
// call (the page stack, so that it takes the window's style as it is
// built) or without one; deleting it clears the singleton.
class CClipSelectionWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    static CClipSelectionWidget *instance(QWidget *parent = nullptr);
    static CClipSelectionWidget *existingInstance() { return m_instance; }
    ~CClipSelectionWidget() override;

    // Starts the refresh of both lists behind the busy indicator.
    void refreshData();
    void createProgressIndicator();
    void showProgressIndicator();
    void hideProgressIndicator();

    CPlayerShowWidget *showList() const { return m_showWidget; }
    CPlayerCplWidget *cplList() const { return m_cplWidget; }

signals:
    void signalItemSelect(QString id, ItemType itemType);

public slots:
    // Plays the current row of the visible tab, then shows the player page;
    // a row without id (none, a group header) plays nothing.
    void slotPlayItem();
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index);
    // Shows or hides both lists' "Open in player" button.
    void slotSelectionMode(bool status);
    // Asks the user's rights again (after a change of role).
    void slotApplyRights();
    // One list has answered its refresh (rebuilt or failed); the indicator
    // goes once both have.
    void slotViewRefreshed();
    void slotShowPlayerWidget();

protected:
    void setupUI() override;

private:
    explicit CClipSelectionWidget(QWidget *parent);

    static CClipSelectionWidget *m_instance;

    QTabWidget *m_tabWidget = nullptr;
    CPlayerShowWidget *m_showWidget = nullptr;
    CPlayerCplWidget *m_cplWidget = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    // The lists that answered since the last refresh began.
    bool m_showListAnswered = false;
    bool m_cplListAnswered = false;
    QMetaObject::Connection m_formatsConnection;
};
