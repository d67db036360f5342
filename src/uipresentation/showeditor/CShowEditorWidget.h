#pragma once

#include "Enumerations.h"

#include <QFrame>

class CShowBrowserCplWidget;
class CShowBrowserShowWidget;
class QTabWidget;

// Page 11, the show editor: the playlist of a show and the lists it is built
// from. For now the browser's two lists, shows and clips, one tab each,
// refreshed on entry, with the operations the page stack calls and connects.
class CShowEditorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CShowEditorWidget(QWidget *parent = nullptr);

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification() {}

    CShowBrowserShowWidget *showList() const { return m_showList; }
    CShowBrowserCplWidget *cplList() const { return m_cplList; }

signals:
    void signalItemSelect(QString id, ItemType type);
    void signalSetCurrentWidget(int index);

public slots:
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index);
    void slotManageShowEditorShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    // The user's rights changed: the lists check their menu entries again.
    void slotApplyRights();

private:
    QTabWidget *m_tabs = nullptr;
    CShowBrowserShowWidget *m_showList = nullptr;
    CShowBrowserCplWidget *m_cplList = nullptr;
};
