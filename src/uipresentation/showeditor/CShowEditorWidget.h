#pragma once

#include "Enumerations.h"

#include <QFrame>

class CAlternativeClipWidget;
class CCueWidget;
class CShowBrowserCplWidget;
class CShowBrowserShowWidget;
class CSpecialClipWidget;
class QTabWidget;

// Page 11, the show editor: the playlist of a show and the lists it is built
// from. For now the browser holds the show, clip, special clip, cue and
// alternative content tabs; the playlist comes later.
class CShowEditorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CShowEditorWidget(QWidget *parent = nullptr);

    // Every main status with result 0 (read from the status cache): a list
    // whose change time moved is fetched again.
    void mainStatusUpdateNotification();

    QTabWidget *browser() const { return m_showBrowserWidget; }
    CShowBrowserShowWidget *showList() const { return m_showList; }
    CShowBrowserCplWidget *cplList() const { return m_cplList; }
    CSpecialClipWidget *specialClipListWidget() const { return m_specialClipListWidget; }
    CCueWidget *cueListWidget() const { return m_cueListWidget; }
    CAlternativeClipWidget *alternativeListWidget() const { return m_alternativeListWidget; }

signals:
    void signalItemSelect(QString id, ItemType type);
    void signalSetCurrentWidget(int index);

public slots:
    // Before every page switch, with the target index.
    void slotUpdateConnections(int index);
    // Entering the page fetches every list, except when coming back from
    // the property page opened here.
    void slotManageShowEditorShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    // The user's role changed: the lists' menus, buttons and dragging
    // follow the new rights.
    void slotUserRightsChanged();
    // The list of the tab fetches again.
    void slotRefresh(int tabIndex);

private:
    void refreshAllModels();
    void applyDragRights();

    QTabWidget *m_showBrowserWidget = nullptr;
    CShowBrowserShowWidget *m_showList = nullptr;
    CShowBrowserCplWidget *m_cplList = nullptr;
    CSpecialClipWidget *m_specialClipListWidget = nullptr;
    CCueWidget *m_cueListWidget = nullptr;
    CAlternativeClipWidget *m_alternativeListWidget = nullptr;
    // The last change times seen in the main status, compared as 32-bit
    // values.
    qint32 m_specialClipListLastChangeTime = 0;
    qint32 m_cueListLastChangeTime = 0;
    qint32 m_inputClipListLastChangeTime = 0;
};
